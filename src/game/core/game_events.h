#pragma once
// The game's bus events. Each fixes only its argument types; get the instance with Signals::Get<T>().

#include "game/core/kelo_event.h"
#include "game/ui/progress_bar_item_type.h"

namespace Torvane::Dralen {

// The last stage's success clip has finished: the level is won.
class WinEvent : public AKeloEvent<> {};
// A failure clip has finished (isSaveHim).
class LoseEvent : public AKeloEvent<bool> {};
// Continue the failed stage after a rewarded ad.
class StartCurrentStageEvent : public AKeloEvent<> {};
// Set the current stage's progress-bar cell.
class ChangeProgressBarEvent : public AKeloEvent<ProgressBarItemType> {};
// Rebuild the progress bar for a new level (count, levelId).
class ShowProgressBarEvent : public AKeloEvent<int, int> {};
// The choice item with this id played its failure clip (id).
class ChooseFailItem : public AKeloEvent<int> {};
// The choice item with this id played its success clip (id).
class ChooseSuccessItem : public AKeloEvent<int> {};
// Characters stop their animations.
class StopAnimationEvent : public AKeloEvent<> {};
// Characters restart their animations.
class StartAnimationEvent : public AKeloEvent<> {};
// An interstitial was dismissed: restart the interstitial clock.
class SetTimeIntersShowCompleted : public AKeloEvent<> {};
// Start the stage with this id (id).
class StartNextStageEvent : public AKeloEvent<int> {};
// A full-screen ad was asked to show.
class FullscreenAdsShownEvent : public AKeloEvent<> {};
// A full-screen ad was hidden or failed to display.
class FullscreenAdsHiddenEvent : public AKeloEvent<> {};
// A banner has loaded.
class BannerLoadedEvent : public AKeloEvent<> {};

}  // namespace Torvane::Dralen
