#pragma once
// The argument an authored call carries to the method it names.

#include <string>

#include "engine/object.h"

namespace engine {

class GameObject;

// The argument kinds an inspector callback can carry.
enum class ArgKind { None, Bool, Int, Float, String, Object };

// One authored argument; only the member of its kind is meaningful.
struct Argument {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Ref<GameObject> object;
};

}  // namespace engine
