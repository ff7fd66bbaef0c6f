#pragma once
// Registers the scene action components with the engine's type registry.

namespace Torvane::Dralen {

void RegisterActionTypes();

}  // namespace Torvane::Dralen
