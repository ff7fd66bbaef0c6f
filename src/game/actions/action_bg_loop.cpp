// BgLoop and BgLoopY: a strip of equally spaced tiles under one root scrolls without end. Each cycle
// moves the root one spacing back, then snaps it home and moves the first tile to the far end.

#include "engine/game_object.h"
#include "game/actions/action_controller.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void ActionController::UpdateChildrenLocalPosition(LoopDirection loopDirection) {
    engine::GameObject* root = goCamera.Get();
    if (!root) return;
    const auto& tiles = root->transform().children();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const engine::Vec3 p = tiles[i]->localPosition();
        const float along = valueFloatTo * static_cast<float>(i);
        tiles[i]->SetLocalPosition(loopDirection == LoopDirection::Horizontal ? engine::Vec3{along, p.y, 0} : engine::Vec3{p.x, along, 0});
    }
}

void ActionController::WrapBgLoop(LoopDirection loopDirection) {
    engine::GameObject* root = goCamera.Get();
    if (!root) return;
    engine::Transform& t = root->transform();
    t.SetLocalPosition({valueVectorTo.x, valueVectorTo.y, 0});
    if (t.childCount() > 0) t.GetChild(0)->SetAsLastSibling();
    UpdateChildrenLocalPosition(loopDirection);
}

void ActionController::OnActionBgLoop(LoopDirection loopDirection) {
    engine::GameObject* root = goCamera.Get();
    if (!root) {
        ReportError("has no goCamera to scroll");
        return;
    }
    engine::Transform& t = root->transform();
    valueVectorTo = t.localPosition();  // home, for every wrap
    UpdateChildrenLocalPosition(loopDirection);

    BeginSequence();
    const bool horizontal = loopDirection == LoopDirection::Horizontal;
    tween::Tween move = horizontal ? tween::LocalMoveX(t, valueVectorTo.x - valueFloatTo, Paced(timeAction))
                                   : tween::LocalMoveY(t, valueVectorTo.y - valueFloatTo, Paced(timeAction));
    sequence.Append(move.SetEase(tween::Ease::Linear));
    sequence.AppendCallback([this, loopDirection] { WrapBgLoop(loopDirection); });
    // Restart: every cycle replays the whole sequence, its opening wait included.
    sequence.SetLoops(valueIntTo, tween::LoopType::Restart);
    PlaySequence();
    // An endless loop never completes, so it counts as done once it runs.
    if (valueIntTo < 0) InvokeCallBack();
}

}  // namespace Torvane::Dralen
