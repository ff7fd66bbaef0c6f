#pragma once
// A sound resource: an OGG or WAV file under the asset root and its length.

#include <string>

namespace engine {

struct AudioClip {
    std::string path;  // resource path, e.g. "Audio/Button"
    std::string file;  // file on disk
    float length = 0;  // seconds
};

// Registers the loader of audio clips with the resource cache.
void RegisterAudioClipLoader();

}  // namespace engine
