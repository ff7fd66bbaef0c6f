#pragma once
// A UI label: a string drawn in its rectangle with the game font.

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {

class Text final : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    Color color{0, 0, 0, 1};
    float fontSize = 40;          // canvas units
    Align alignment = Align::Center;
    bool bold = false;

    static void Reflect(TypeBuilder<Text>& t);
};

}  // namespace engine
