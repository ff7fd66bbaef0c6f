#pragma once
// What a clip is for, and so what its end does.

namespace Torvane::Dralen {

enum class ClipType : int { StageIntro = 0, Pass = 1, Fail = 2, LevelIntro = 3, StoryIntro = 4, StoryAction = 5 };

}  // namespace Torvane::Dralen
