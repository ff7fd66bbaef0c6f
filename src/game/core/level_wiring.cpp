/*
 * Inspects a level template for broken wiring and returns the problems as readable text; an empty
 * list means none was found. Both checks work on a scratch copy of the template, so they can
 * follow real object references and callbacks without starting the level. CheckLevelWiring looks
 * at clip ends and stage numbering across the whole tree, while CheckStageLogic follows the route
 * a player takes from stage to stage and item to item. They share the helpers that list a
 * component's callbacks and match or trace calls.
 */
#include "game/core/level_wiring.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/codecs.h"
#include "engine/inspector_callback.h"
#include "engine/scratch_copy.h"
#include "game/core/choose_item.h"
#include "game/core/clip_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace Torvane::Dralen {
namespace {

// The objects of a tree, depth first.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    // Recursion puts each parent before its children, and siblings in their stored order.
    for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

// The callbacks a component carries, in field order.
std::vector<const engine::InspectorCallback*> CallbacksOf(engine::Component& component) {
    std::vector<const engine::InspectorCallback*> callbacks;
    // A component without type information has no fields to walk and yields nothing.
    if (!component.type()) return callbacks;
    const engine::FieldCodec& callbackCodec = engine::Codec<engine::InspectorCallback>::Get();
    component.type()->ForEachField([&](const engine::FieldInfo& field) {
        // Comparing codec addresses picks out the fields declared as InspectorCallback. The
        // pointers lead into the component, so they are valid only as long as the copy it belongs
        // to.
        if (field.codec == &callbackCodec) callbacks.push_back(static_cast<const engine::InspectorCallback*>(field.access(&component)));
    });
    return callbacks;
}

// Matches the target object and the method name, not the component type. A call without a resolved
// method never matches.
bool Calls(const engine::PersistentCall& call, const engine::GameObject* target, std::string_view method) {
    return call.method && call.method->name == method && call.target.Get() == target;
}

// Whether firing `start` leads to `method` on `target`, following the callbacks of every component
// a call reaches (an action's CallBackEvent, a clip's eventStartCall).
bool Reaches(const engine::InspectorCallback& start, const engine::GameObject* target, std::string_view method) {
    // A worklist search over callbacks. For example, a clip's eventStartCall starts an action, the
    // action's CallBackEvent calls OnEndClip on the clip, and the second callback taken gives
    // true.
    std::vector<const engine::InspectorCallback*> pending{&start};
    // Callbacks can form a loop; each one is queued once, so the search ends.
    std::set<const engine::InspectorCallback*> seen{&start};
    while (!pending.empty()) {
        const engine::InspectorCallback* callback = pending.back();
        pending.pop_back();
        for (const engine::PersistentCall& call : callback->calls()) {
            if (Calls(call, target, method)) return true;
            // A call that names no object or component type leads nowhere and is skipped, not
            // reported.
            if (!call.target || !call.componentType) continue;
            engine::Component* reached = call.target->GetComponent(*call.componentType);
            if (!reached) continue;
            // Follows all callbacks of the reached component, whichever of its methods was called,
            // so true means a path exists in the wiring, not that it fires at run time.
            for (const engine::InspectorCallback* next : CallbacksOf(*reached))
                if (seen.insert(next).second) pending.push_back(next);
        }
    }
    return false;
}

// "items A and B" / "items A, B and C".
std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    // The first name is tested first, so a single name gets no " and ".
    for (size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

}  // namespace

std::vector<std::string> CheckLevelWiring(const engine::Template& level) {
    const engine::ScratchCopy copy(level);
    engine::GameObject& root = copy.root();
    std::vector<engine::GameObject*> objects;
    Collect(root, objects);

    // Objects that some callback anywhere in the level targets with OnEndClip. This is looser than
    // Reaches, which demands a path from the clip's own start.
    std::set<const engine::GameObject*> ended;
    for (engine::GameObject* object : objects)
        for (const auto& component : object->components())
            for (const engine::InspectorCallback* callback : CallbacksOf(*component))
                for (const engine::PersistentCall& call : callback->calls())
                    if (call.method && call.method->name == "OnEndClip" && call.target) ended.insert(call.target.Get());

    std::vector<std::string> problems;
    for (engine::GameObject* object : objects)
        if (object->GetComponent<ClipController>() && !ended.contains(object))
            problems.push_back(fmt::format("{}: the clip never reaches its end: no callback calls its OnEndClip", copy.PathOf(*object)));

    if (!root.GetComponent<LevelController>()) {
        problems.push_back("(root): no LevelController; the game refuses to start this level");
        // The stage numbering below has no meaning without a controller, but clip problems found
        // so far are still returned.
        return problems;
    }
    // Stages register with the level in the order their objects are created: the root's children, in order.
    {
        // Counts only children that carry a StageController: with a camera, stage A and stage B
        // under the root, A must have id 0 and B id 1.
        int position = 0;
        for (engine::Transform* child : root.transform().children()) {
            const StageController* stage = child->gameObject().GetComponent<StageController>();
            if (!stage) continue;
            if (stage->id != position)
                problems.push_back(
                    fmt::format("{}: stage id {} differs from its position {} among the stages; starting play and "
                                "continuing a failed stage would pick different stages",
                                copy.PathOf(child->gameObject()), stage->id, position));
            ++position;
        }
    }
    return problems;
}

std::vector<std::string> CheckStageLogic(const engine::Template& level) {
    const engine::ScratchCopy copy(level);
    engine::GameObject& root = copy.root();
    const LevelController* controller = root.GetComponent<LevelController>();
    if (!controller) return {};  // the wiring check names it
    std::vector<std::string> problems;
    if (controller->eventStartCallStage.empty())
        problems.push_back(fmt::format("{}: eventStartCallStage is empty: nothing starts the level", root.name()));

    // Position in this list is the stage number used below, taken from the order of the root's
    // children.
    std::vector<StageController*> stages;
    for (engine::Transform* child : root.transform().children())
        if (auto* stage = child->gameObject().GetComponent<StageController>()) stages.push_back(stage);
    if (stages.empty()) problems.push_back(fmt::format("{}: no stage", root.name()));
    // A stage that is not in the list gives stages.size(), which callers treat as no valid
    // position.
    const auto positionOf = [&stages](const StageController* stage) {
        return static_cast<int>(std::find(stages.begin(), stages.end(), stage) - stages.begin());
    };

    std::vector<bool> reached(stages.size(), false);
    // Follows right items from the opening stage. With three stages chained 0, 1, 2, all are
    // marked, and the walk stops at 2 because its right item has no nextStage and next stays -1. A
    // link back to a marked stage stops it too, so a loop cannot hang the check.
    for (int start = controller->currentStage; start >= 0 && start < static_cast<int>(stages.size()) && !reached[start];) {
        reached[start] = true;
        int next = -1;  // a right item leads on from the stage to the first not yet reached
        for (const ChooseItem& item : stages[start]->lstChooseItem)
            if (const ClipController* clip = item.clipControl.Get(); clip && clip->clipType == ClipType::Pass && clip->nextStage) {
                const int to = positionOf(clip->nextStage.Get());
                if (to < static_cast<int>(stages.size()) && !reached[to]) next = to;
            }
        start = next;
    }

    for (size_t position = 0; position < stages.size(); ++position) {
        const StageController& stage = *stages[position];
        const engine::GameObject& object = stage.gameObject();
        // Messages number stages from 1, so position 0 reads as stage 1.
        const std::string where = fmt::format("{} stage {}", root.name(), position + 1);
        const auto report = [&](const std::string& problem) { problems.push_back(where + ": " + problem); };
        const bool last = position + 1 == stages.size();
        // Also reports stages before the opening one: with currentStage at 1 and no link back,
        // position 0 is never marked.
        if (!reached[position]) report("no right item leads here: the stage is never played");
        // The call must be made directly by eventStartClip on this stage's object; a call passed
        // on through another component does not count here.
        if (!std::any_of(stage.eventStartClip.calls().begin(), stage.eventStartClip.calls().end(),
                         [&](const engine::PersistentCall& call) { return Calls(call, &object, "StartIntroClip"); }))
            report("eventStartClip does not call its own StartIntroClip: the stage would never begin");
        if (const ClipController* intro = stage.stageIntroClip.Get(); !intro) {
            report("no stageIntroClip: the choices would never appear");
        } else {
            const std::string name = copy.PathOf(intro->gameObject());
            if (intro->clipType != ClipType::StageIntro) report(fmt::format("the intro {} is not a StageIntro clip", name));
            if (intro->transform().parent() != &object.transform())
                report(fmt::format("the intro {} is not a direct child of the stage: its end would show no choices", name));
            // Starting from the intro's own eventStartCall shows that playing it can lead to its
            // end, not merely that something else may end it.
            if (!Reaches(intro->eventStartCall, &intro->gameObject(), "OnEndClip"))
                report(fmt::format("the intro {} never ends: its actions do not lead to its OnEndClip", name));
        }
        if (stage.lstChooseItem.empty()) report("offers no item");

        std::vector<std::string> winners;
        for (size_t i = 0; i < stage.lstChooseItem.size(); ++i) {
            const ChooseItem& item = stage.lstChooseItem[i];
            const ClipController* clip = item.clipControl.Get();
            if (!clip) {
                report(fmt::format("item {} has no clipControl", i + 1));
                // Everything below reads the clip, so the item gets no further checks.
                continue;
            }
            const std::string name = clip->gameObject().name();
            const std::string path = copy.PathOf(clip->gameObject());
            if (!item.spriteItem) report(fmt::format("item {} ({}) has no spriteItem: its button would be blank", name, path));
            // A right item must lead exactly one stage on, and the last one nowhere. With three
            // stages, an item at position 0 needs a nextStage at position 1, which the message
            // calls stage 2; at position 2 it needs none. A stage outside the list gets position
            // 3, which never equals position + 1 here, so it is reported too.
            if (clip->clipType == ClipType::Pass) {
                winners.push_back(name);
                const StageController* next = clip->nextStage.Get();
                if (!last && !next)
                    report(fmt::format("the right item {} ({}) has no nextStage: the level would be won here and stage {} never played",
                                       name, path, position + 2));
                else if (last && next)
                    report(fmt::format("the right item {} ({}) of the last stage has a nextStage ({}): the level could never be won", name,
                                       path, copy.PathOf(next->gameObject())));
                else if (next && positionOf(next) != static_cast<int>(position) + 1)
                    report(fmt::format("the right item {} ({}) leads to {}, not to the following stage {}", name, path,
                                       copy.PathOf(next->gameObject()), position + 2));
            } else if (clip->clipType == ClipType::Fail) {
                if (clip->nextStage)
                    report(fmt::format("the wrong item {} ({}) has a nextStage: only a right item's clip leads on", name, path));
            } else {
                report(fmt::format("item {} ({}) is neither a Pass nor a Fail clip: picking it would end nothing", name, path));
                // Without a Pass or Fail type there is no expected outcome to check the clip's end
                // against.
                continue;
            }
            // The empty case comes first because an empty callback would also fail the search, and
            // one cause should give one message.
            if (clip->eventStartCall.empty())
                report(fmt::format("item {} ({}) has no eventStartCall: picking it would play nothing", name, path));
            else if (!Reaches(clip->eventStartCall, &clip->gameObject(), "OnEndClip"))
                report(fmt::format("item {} ({}) never ends: its actions do not lead to its OnEndClip, so the {} never comes", name, path,
                                   clip->clipType == ClipType::Pass ? "next stage" : "fail popup"));
        }
        // A stage without items was already reported above, so it is left out here.
        if (winners.empty() && !stage.lstChooseItem.empty()) report("no item wins (no Pass clip among the items)");
        // Every Pass clip in the stage counts as a winner, even one already reported for its
        // nextStage.
        if (winners.size() > 1) report(fmt::format("items {} {} win", NameList(winners), winners.size() == 2 ? "both" : "all"));
    }
    return problems;
}

}  // namespace Torvane::Dralen
