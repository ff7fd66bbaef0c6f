/*
 * Reads a level's template into plain values, so a caller can inspect its stages and items without
 * running it. OutlineLevel loads the template, instantiates it in a throwaway world and copies out
 * names, clip types and focus marks; RightItem then searches the copied items. The result holds
 * only strings, numbers and flags, so it outlives the scratch world.
 */
#include "app/level_outline.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/world.h"
#include "game/core/clip_controller.h"
#include "game/core/focus.h"
#include "game/core/stage_controller.h"

namespace app {

// Clip types StageIntro, Pass, Pass give 1.
int StageOutline::RightItem() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].clipType == Torvane::Dralen::ClipType::Pass) return static_cast<int>(i);
    return -1;
}

std::optional<LevelOutline> OutlineLevel(int number, std::string& error) {
    const std::string path = fmt::format("LevelNormal/Level{}", number);
    std::shared_ptr<const engine::Template> level;
    try {
        level = engine::Resources::Load<engine::Template>(path);
    } catch (const engine::LoadError& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!level) {
        error = fmt::format("{} is missing", path);
        return std::nullopt;
    }
    // A copy under an inactive holder of a scratch world: its fields are set, but nothing wakes.
    engine::World scratch;
    engine::GameObject* holder = scratch.CreateObject("holder");
    holder->SetActive(false);
    engine::GameObject& root = *level->Instantiate(&holder->transform());

    LevelOutline outline;
    outline.number = number;
    // Stages play in the order they register: the order of the root's children.
    for (engine::Transform* child : root.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        const auto* stage = object.GetComponent<Torvane::Dralen::StageController>();
        // Children without a StageController are skipped, so an index into stages can differ from
        // the child's index.
        if (!stage) continue;
        StageOutline& out = outline.stages.emplace_back();
        out.name = object.name();
        out.focus = object.GetComponent<Torvane::Dralen::Focus>() != nullptr;
        for (const auto& item : stage->lstChooseItem) {
            ItemOutline& entry = out.items.emplace_back();
            // An item without a clip still takes its place, which keeps indices in step with the
            // buttons; its type stays StageIntro, so RightItem passes over it.
            if (const auto* clip = item.clipControl.Get()) {
                entry.name = clip->gameObject().name();
                entry.clipType = clip->clipType;
                if (const auto* next = clip->nextStage.Get()) entry.nextStage = next->gameObject().name();
                entry.focus = clip->GetComponent<Torvane::Dralen::Focus>() != nullptr;
            } else {
                entry.name = "(no clip)";
            }
        }
    }
    return outline;
}

}  // namespace app
