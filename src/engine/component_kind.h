#pragma once
// One tag per concrete component class: its address names the class without run-time type lookups.

namespace engine {

// Compare addresses, never values: &kComponentKind<T> is T's tag.
template <class T>
inline constexpr char kComponentKind = 0;

}  // namespace engine
