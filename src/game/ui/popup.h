#pragma once
// Base of every overlay: open exactly while its object is active; open and close can be overridden.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class Popup : public engine::Component {
public:
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnSelectLevelInLevelPopup() {}
    // Its object and every parent active.
    virtual bool IsOpening() const;

    static void Reflect(engine::TypeBuilder<Popup>& t);
};

}  // namespace Torvane::Dralen
