#pragma once
// A copy of a template in a world of its own, for checks that read the copied fields: it sits under
// an inactive holder, so no component wakes, and the running world never sees it.

#include <string>

#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/world.h"

namespace engine {

class ScratchCopy {
public:
    explicit ScratchCopy(const Template& source) {
        GameObject* holder = world_.CreateObject("holder");
        holder->SetActive(false);
        root_ = source.Instantiate(&holder->transform());
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    // The copy's root object.
    GameObject& root() const { return *root_; }
    // An object of the copy by its path of names from the root ("Stage1/Intro"); "(root)" for the root.
    std::string PathOf(const GameObject& object) const {
        if (&object == root_) return "(root)";
        std::string path = object.name();
        for (const Transform* p = object.transform().parent(); p && &p->gameObject() != root_; p = p->parent())
            path = p->gameObject().name() + "/" + path;
        return path;
    }

private:
    World world_;  // current while the copy lives
    GameObject* root_;
};

}  // namespace engine
