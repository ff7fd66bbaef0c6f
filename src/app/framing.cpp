/*
 * Measures, in screen pixels, whether the objects a stage or gag is about can be seen past the
 * game's interface. ReadFraming takes a fresh snapshot of the running game: the view, the covers
 * over it and the placed focus objects; FramingView::Trouble then judges one object against that
 * snapshot. FramingWatch::Update needs to run every frame, since it carries each object's start
 * time from one call to the next. Dump takes its own snapshot and joins those times to it by the
 * same keys.
 */
#include "app/framing.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/draw_list_builder.h"
#include "engine/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"
#include "game/core/clip_controller.h"
#include "game/core/focus.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"

namespace app {
namespace {

using namespace Torvane::Dralen;

// Overlaps under a pixel are edges that touch, not a cover.
constexpr float kTouch = 1;

// Nothing comes back for a null, inactive or almost transparent object, or one without a
// placement, so such an object adds no cover.
std::optional<engine::Rect> ShownRect(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy() || engine::CanvasGroup::EffectiveAlpha(*object) <= 0.01f) return std::nullopt;
    const auto placement = engine::PlacementOf(*object);
    if (!placement) return std::nullopt;
    return placement->toScreen.MapBounds(placement->rect);
}

// The overlap on each axis is the nearer end less the farther start, negative when the two are
// apart. Spans 0 to 100 and 99.5 to 200 share 0.5 pixels, so they only touch.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kTouch && h > kTouch;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kTouch && inner.y >= outer.y - kTouch && inner.x + inner.width <= outer.x + outer.width + kTouch &&
           inner.y + inner.height <= outer.y + outer.height + kTouch;
}

void AddCover(std::vector<FramingCover>& covers, std::string what, engine::GameObject* object, bool failPopup = false) {
    if (const auto rect = ShownRect(object)) covers.push_back({std::move(what), *rect, failPopup});
}

std::vector<FramingCover> Covers(const Menu& menu) {
    std::vector<FramingCover> covers;
    if (const ChooseStagePopup* choices = menu.selectStagePopup.Get(); choices && choices->IsOpening())
        for (size_t i = 0; i < choices->lstItemChoose.size(); ++i)
            if (ItemChooseButton* card = choices->lstItemChoose[i].Get()) {
                const ClipController* clip = card->chooseItem.clipControl.Get();
                // Slots without a card are skipped but still counted, so the number in the name is
                // the slot's position from 1.
                AddCover(covers, fmt::format("card {} ({})", i + 1, clip ? clip->gameObject().name() : "no clip"), &card->gameObject());
            }
    if (engine::GameObject* bar = menu.UIGamePlay.Get(); bar && bar->activeInHierarchy()) {
        for (engine::Transform* child : bar->transform().children())
            if (child->gameObject().name() == "PauseButton") AddCover(covers, "the top bar (pause button)", &child->gameObject());
        if (engine::Transform* cells = menu.progressBarParentTransform.Get())
            AddCover(covers, "the top bar (progress cells)", &cells->gameObject());
        AddCover(covers, "the top bar (last level label)", menu.goLastLevel.Get());
        AddCover(covers, "the top bar (level label)", menu.goCurrentLevel.Get());
    }
    AddCover(covers, "the reload button", menu.reloadLevelBtn.Get());
    // The covered strip is measured up from the bottom while y runs down: a height of 1920 with
    // 150 covered gives y 1770.
    if (engine::Screen::covered.bottom > 0)
        covers.push_back({"the banner",
                          {0, static_cast<float>(engine::Screen::height) - engine::Screen::covered.bottom,
                           static_cast<float>(engine::Screen::width), engine::Screen::covered.bottom}});
    // The fail popup's panels and picture; its dimming spans the screen and hides nothing.
    if (const FailPopup* fail = menu.failPopup.Get(); fail && fail->IsOpening()) {
        std::vector<engine::Transform*> open{fail->transform().children().begin(), fail->transform().children().end()};
        // Goes down only through parts at least as large as the screen, taking their children in
        // their place; a smaller part is one cover and its children are not visited. A hidden part
        // is dropped with all below it.
        while (!open.empty()) {
            engine::GameObject& part = open.back()->gameObject();
            open.pop_back();
            const auto rect = ShownRect(&part);
            if (!rect) continue;
            if (rect->width >= engine::Screen::width && rect->height >= engine::Screen::height) {
                for (engine::Transform* child : part.transform().children()) open.push_back(child);
                continue;
            }
            covers.push_back({"the fail popup's " + part.name(), *rect, true});
        }
    }
    return covers;
}

// Climbs from the object towards the root, putting each parent's name in front and leaving out the
// root's: B under A under the root gives "A/B".
std::string PathUnder(const engine::GameObject& root, const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t && &t->gameObject() != &root; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Each focus object of `focus` as drawn now.
std::vector<FramingObject> Place(engine::World& world, const engine::GameObject& root, const Focus* focus) {
    std::vector<FramingObject> out;
    if (!focus) return out;
    std::vector<const engine::GameObject*> objects;
    for (const auto& ref : focus->objects)
        if (const engine::GameObject* o = ref.Get()) objects.push_back(o);
    // Names and bounds are paired by index below, so both come from this one list, with empty
    // references already left out.
    const auto bounds = engine::WorldScreenBounds(world, objects);
    for (size_t i = 0; i < objects.size(); ++i) out.push_back({PathUnder(root, *objects[i]), bounds[i]});
    return out;
}

nlohmann::ordered_json RectJson(const std::optional<engine::Rect>& r) {
    return r ? nlohmann::ordered_json{r->x, r->y, r->width, r->height} : nlohmann::ordered_json();
}

}  // namespace

// The tests run in order and the first that fails gives the reason, so an object both outside the
// view and under a card reports only the former.
std::string FramingView::Trouble(const FramingObject& object, bool withFailPopup) const {
    if (!object.rect) return "not drawn";
    if (!Inside(*object.rect, view)) return "outside the view";
    for (const FramingCover& cover : covers)
        if ((withFailPopup || !cover.failPopup) && Overlap(*object.rect, cover.rect)) return "under " + cover.what;
    return {};
}

FramingView ReadFraming(engine::World& world) {
    FramingView framing;
    const engine::Insets& inset = engine::Screen::safeArea;
    framing.view = {inset.left, inset.top, engine::Screen::width - inset.left - inset.right,
                    engine::Screen::height - inset.top - inset.bottom};
    if (const Menu* menu = Menu::instance) framing.covers = Covers(*menu);
    const GamePlayController* play = GamePlayController::instance;
    const LevelController* level = play ? play->currentLevel.Get() : nullptr;
    // Without a level or a matching stage the view and covers are still returned, with no focus.
    if (!level) return framing;
    const StageController* stage = nullptr;
    for (const auto& s : level->lstStageController)
        if (s && s->id == level->currentStage) stage = s.Get();
    if (!stage) return framing;
    framing.focus = Place(world, level->gameObject(), stage->GetComponent<Focus>());
    for (const ChooseItem& item : stage->lstChooseItem)
        if (const ClipController* clip = item.clipControl.Get(); clip && clip->clipType == ClipType::Fail)
            framing.gags[clip->gameObject().name()] = Place(world, level->gameObject(), clip->GetComponent<Focus>());
    return framing;
}

void FramingWatch::Update(engine::World& world, double time) {
    const FramingView framing = ReadFraming(world);
    std::map<std::string, double> seen;
    const auto follow = [&](const std::string& key, const FramingObject& object) {
        // The fail popup is left out here, so its opening does not end an object's time in view.
        if (!framing.Trouble(object, false).empty()) return;
        // An object in view since 3.0 keeps that time; one hidden at 4.0 and back at 4.5 starts
        // again from 4.5, because its key was missing from the map in between.
        const auto before = inViewSince_.find(key);
        seen[key] = before == inViewSince_.end() ? time : before->second;
    };
    for (const auto& object : framing.focus) follow("stage/" + object.name, object);
    for (const auto& [item, objects] : framing.gags)
        for (const auto& object : objects) follow(item + "/" + object.name, object);
    inViewSince_ = std::move(seen);
}

nlohmann::ordered_json FramingWatch::Dump(engine::World& world) const {
    const FramingView framing = ReadFraming(world);
    const auto objects = [&](const std::string& prefix, const std::vector<FramingObject>& list) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& object : list) {
            // The prefix and slash must match the keys Update builds, or the time is not found and
            // comes out as null.
            const auto since = inViewSince_.find(prefix + "/" + object.name);
            // Here the fail popup counts, unlike in Update, so an object can have both a trouble
            // and a time in view.
            out.push_back(
                {{"object", object.name},
                 {"rect", RectJson(object.rect)},
                 {"trouble", framing.Trouble(object, true)},
                 {"inViewSince", since == inViewSince_.end() ? nlohmann::ordered_json() : nlohmann::ordered_json(since->second)}});
        }
        return out;
    };
    nlohmann::ordered_json out;
    out["view"] = RectJson(framing.view);
    nlohmann::ordered_json covers = nlohmann::ordered_json::array();
    for (const auto& cover : framing.covers) covers.push_back({{"what", cover.what}, {"rect", RectJson(cover.rect)}});
    out["covers"] = covers;
    out["focus"] = objects("stage", framing.focus);
    // Made an object up front so that an empty set of gags prints as {} and not null.
    nlohmann::ordered_json gags = nlohmann::ordered_json::object();
    for (const auto& [item, list] : framing.gags) gags[item] = objects(item, list);
    out["gags"] = gags;
    return out;
}

}  // namespace app
