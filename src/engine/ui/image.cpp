/*
 * Gives the image's enum values their text names, registers its fields and can size its rectangle
 * from its sprite.
 */
#include "engine/ui/image.h"

#include "engine/codecs.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Both specializations must come before Reflect, whose Field calls use these enum types; a new
// enum value needs its pair here too.
template <>
struct EnumNames<Image::Type> {
    static constexpr std::array values{std::pair{Image::Type::Simple, "Simple"}, std::pair{Image::Type::Filled, "Filled"}};
};
template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array values{std::pair{Image::FillMethod::Horizontal, "Horizontal"},
                                       std::pair{Image::FillMethod::Vertical, "Vertical"},
                                       std::pair{Image::FillMethod::Radial360, "Radial360"}};
};

// Does nothing without a sprite or a RectTransform on the object. It writes sizeDelta once, so a
// sprite assigned later needs another call.
void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta = {sprite->width, sprite->height};
}

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        // "type" names the component in a template, so the image's own type goes by another name.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace engine
