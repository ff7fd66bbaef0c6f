/*
 * Instantiates a level template in a throwaway world and reads the wiring from the copy. One pass
 * over the objects gathers those whose OnEndClip some callback calls, a second reports the clips
 * that are not among them, and a last walk compares stage ids with stage order. An empty result
 * means that none of these checks found a problem.
 */
#include "game/core/level_wiring.h"

#include <fmt/format.h>

#include <set>

#include "engine/codecs.h"
#include "engine/inspector_callback.h"
#include "engine/template.h"
#include "engine/world.h"
#include "game/core/clip_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace Torvane::Dralen {
namespace {

// The objects of a tree, depth first.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

// Climbs from the object and puts each parent's name in front, stopping below the root: Clip under
// StageA under the root gives StageA/Clip.
std::string PathIn(const engine::GameObject& object, const engine::GameObject& root) {
    if (&object == &root) return "(root)";
    std::string path = object.name();
    for (const engine::Transform* p = object.transform().parent(); p && &p->gameObject() != &root; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> CheckLevelWiring(const engine::Template& level) {
    // A copy under an inactive holder of a scratch world: its fields are set, but no component wakes.
    engine::World scratch;
    engine::GameObject* holder = scratch.CreateObject("holder");
    holder->SetActive(false);
    engine::GameObject& root = *level.Instantiate(&holder->transform());
    std::vector<engine::GameObject*> objects;
    Collect(root, objects);

    const engine::FieldCodec& callbackCodec = engine::Codec<engine::InspectorCallback>::Get();
    // Filled from the whole tree before a clip is judged, because the callback that ends a clip
    // may sit on an object visited later.
    std::set<const engine::GameObject*> ended;
    for (engine::GameObject* object : objects)
        for (const auto& component : object->components()) {
            if (!component->type()) continue;
            component->type()->ForEachField([&](const engine::FieldInfo& field) {
                // The codec identifies the field's type, which is what makes the cast below valid.
                if (field.codec != &callbackCodec) return;
                const auto& callback = *static_cast<const engine::InspectorCallback*>(field.access(component.get()));
                for (const engine::PersistentCall& call : callback.calls())
                    if (call.method && call.method->name == "OnEndClip" && call.target) ended.insert(call.target.Get());
            });
        }

    std::vector<std::string> problems;
    for (engine::GameObject* object : objects)
        if (object->GetComponent<ClipController>() && !ended.contains(object))
            problems.push_back(fmt::format("{}: the clip never reaches its end: no callback calls its OnEndClip", PathIn(*object, root)));

    // Without a LevelController there is no stage list, so stage positions would mean nothing and
    // the check ends here.
    if (!root.GetComponent<LevelController>()) {
        problems.push_back("(root): no LevelController; the game refuses to start this level");
        return problems;
    }
    // Stages register with the level in the order their objects are created: the root's children, in order.
    {
        // Children without a StageController take no position; a StoryStageController is a
        // separate class, so a story child followed by two stages leaves those at 0 and 1.
        int position = 0;
        for (engine::Transform* child : root.transform().children()) {
            const StageController* stage = child->gameObject().GetComponent<StageController>();
            if (!stage) continue;
            // Ids 0, 2, 1 give two messages, for positions 1 and 2.
            if (stage->id != position)
                problems.push_back(fmt::format("{}: stage id {} differs from its position {} among the stages; starting play and "
                                               "continuing a failed stage would pick different stages",
                                               PathIn(child->gameObject(), root), stage->id, position));
            ++position;
        }
    }
    return problems;
}

}  // namespace Torvane::Dralen
