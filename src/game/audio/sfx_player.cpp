/*
 * Hands the component's clip and volume to the sound controller's effect pool; Reflect makes Play
 * callable by name from authored callbacks.
 */
#include "game/audio/sfx_player.h"

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"

namespace Torvane::Dralen {

void SfxPlayer::Play() {
    if (SoundController::instance && clip) SoundController::instance->PlayRandomSfx(clip, volume);
}

void SfxPlayer::Reflect(engine::TypeBuilder<SfxPlayer>& t) {
    t.Field("clip", &SfxPlayer::clip).Field("volume", &SfxPlayer::volume).Method("Play", &SfxPlayer::Play);
}

}  // namespace Torvane::Dralen
