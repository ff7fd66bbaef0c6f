#pragma once
// One entry of the level list: its id and whether it is won, current and unlocked.

namespace Torvane::Dralen {

struct Level {
    int id = -1;
    bool passed = false;
    bool inProgress = false;
    bool unlocked = false;

    void Win() { passed = true; }
    void Unlock() { unlocked = true; }
};

}  // namespace Torvane::Dralen
