#include "engine/ui/text.h"

#include "engine/codecs.h"

namespace engine {

template <>
struct EnumNames<Text::Align> {
    static constexpr std::array values{std::pair{Text::Align::Left, "Left"}, std::pair{Text::Align::Center, "Center"},
                                       std::pair{Text::Align::Right, "Right"}};
};

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize, FieldRange{0, 1000})
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
}

}  // namespace engine
