/*
 * Opening and closing only switch the object's active state, so a subclass that animates calls
 * these base versions to appear or finally hide.
 */
#include "game/ui/popup.h"

#include "engine/game_object.h"
#include "engine/registry.h"

namespace Torvane::Dralen {

void Popup::OnOpen() { gameObject().SetActive(true); }

void Popup::OnClose() { gameObject().SetActive(false); }

bool Popup::IsOpening() const { return gameObject().activeInHierarchy(); }

void Popup::Reflect(engine::TypeBuilder<Popup>& t) { t.Method("OnOpen", &Popup::OnOpen).Method("OnClose", &Popup::OnClose); }

}  // namespace Torvane::Dralen
