/*
 * Registers one field, the list of objects to frame, under its name.
 */
#include "game/core/focus.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/registry.h"

namespace Torvane::Dralen {

void Focus::Reflect(engine::TypeBuilder<Focus>& t) { t.Field("objects", &Focus::objects); }

}  // namespace Torvane::Dralen
