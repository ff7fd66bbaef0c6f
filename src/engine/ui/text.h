#pragma once
// A UI label drawn in its rectangle with the game font: a catalogue text named by its key, or a
// literal (the numbers the game fills in).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class Text final : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string key;                // catalogue key; when set, the text shown comes from the current catalogue
    std::vector<std::string> args;  // the key's arguments, {0} first
    std::string text;               // shown when `key` is empty
    Color color{0, 0, 0, 1};
    float fontSize = 40;  // canvas units; the largest size: a text too long for its box is drawn smaller
    Align alignment = Align::Center;
    bool bold = false;
    // Every text's size is multiplied by this when drawn (a reading-comfort setting); the fit to the
    // box still shrinks a text that would overflow.
    static inline float sizeScale = 1.0f;

    // Shows the catalogue text `key` with its arguments.
    void SetKey(std::string newKey, std::vector<std::string> newArgs = {});
    // The text as shown now, in the current catalogue's language.
    const std::string& Shown() const;

    static void Reflect(TypeBuilder<Text>& t);

private:
    mutable std::string shown_;
    mutable std::string shownKey_;
    mutable std::vector<std::string> shownArgs_;
    mutable uint64_t shownGeneration_ = 0;
};

}  // namespace engine
