/*
 * Registers the picture, tint, sorting order and flips of a sprite renderer under the names by
 * which reflection finds them.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/codecs.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
