/*
 * Registers how an audio clip is loaded: find its file, read its length from the headers, and fill
 * in the clip.
 */
#include "engine/audio/audio_clip.h"

#include <memory>

#include "engine/audio/audio_length.h"
#include "engine/load_error.h"
#include "engine/resources.h"

namespace engine {

void RegisterAudioClipLoader() {
    Resources::SetLoader<AudioClip>([](std::string_view path) -> std::shared_ptr<const void> {
        const auto file = Resources::Find(path, {".ogg", ".wav"});
        // No file gives null, while a file whose length cannot be read throws, so the two cases
        // stay apart.
        if (!file) return nullptr;
        const auto length = ReadAudioLength(*file);
        if (!length)
            throw LoadError(file->lexically_relative(Resources::Root()).generic_string(), "$", "not an OGG Vorbis or PCM WAV file");
        auto clip = std::make_shared<AudioClip>();
        clip->path = std::string(path);
        clip->file = file->string();
        clip->length = *length;
        return clip;
    });
}

}  // namespace engine
