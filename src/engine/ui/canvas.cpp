/*
 * Registers the canvas's two sorting fields by name; no drawing happens here.
 */
#include "engine/ui/canvas.h"

#include "engine/codecs.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine
