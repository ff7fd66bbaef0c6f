#pragma once
// Level names from the catalogues ("levelName.3": "The birthday cake"), shown beside the level's
// number; a level the catalogues do not name shows its number alone.

#include <string>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/ui/text.h"

namespace Torvane::Dralen {

// The catalogue key of the 0-based level's name; empty when the catalogue has none.
std::string LevelNameKey(int levelId);
// Shows the level's name on `label`, or leaves it empty.
void ShowLevelName(engine::Text& label, int levelId);

// A label that shows the current level's name each time it is shown (the menu, the win popup).
class LevelNameLabel final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelNameLabel>& t);

protected:
    void OnEnable() override;
};

}  // namespace Torvane::Dralen
