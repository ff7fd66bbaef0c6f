#include "engine/screen.h"

namespace engine {

// A 1080 x 2280 portrait phone until a backend says otherwise.
int Screen::width = 1080;
int Screen::height = 2280;

}  // namespace engine
