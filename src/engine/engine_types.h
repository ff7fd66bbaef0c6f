#pragma once
// Registers the engine's own component types and resource loaders; call once at start-up.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
