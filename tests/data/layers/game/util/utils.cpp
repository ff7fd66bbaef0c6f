// The fixture's fault: a lower game folder reaches up to the menu through an angle-bracket include.
#include <game/ui/menu.h>
#include <vector>
