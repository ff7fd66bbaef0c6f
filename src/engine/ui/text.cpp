/*
 * Picks the string a label shows: the literal when the key is empty, otherwise a catalogue text
 * cached with the key, arguments and generation it was made from. Shown compares these on each
 * call, so assigning the fields directly works as well as SetKey.
 */
#include "engine/ui/text.h"

#include "engine/codecs.h"
#include "engine/text/localization.h"

namespace engine {

template <>
struct EnumNames<Text::Align> {
    static constexpr std::array values{std::pair{Text::Align::Left, "Left"}, std::pair{Text::Align::Center, "Center"},
                                       std::pair{Text::Align::Right, "Right"}};
};

void Text::SetKey(std::string newKey, std::vector<std::string> newArgs) {
    key = std::move(newKey);
    args = std::move(newArgs);
}

// Returns a reference to a member, so a later change to the label can alter the string behind it.
const std::string& Text::Shown() const {
    if (key.empty()) return text;
    // Formatted again only when the key, its arguments or the catalogue changed.
    if (shownGeneration_ != Localization::Generation() || shownKey_ != key || shownArgs_ != args) {
        shown_ = Localization::Text(key, args);
        shownKey_ = key;
        shownArgs_ = args;
        shownGeneration_ = Localization::Generation();
    }
    return shown_;
}

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("key", &Text::key)
        .Field("args", &Text::args)
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize, FieldRange{0, 1000})
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
}

}  // namespace engine
