#pragma once
// What a header needs to name the registry's types without their definitions; registry.h has the rest.

namespace engine {

// Reads one C++ field type from authored JSON and writes it to the state dump.
class FieldCodec;
// A registered component type: its name, fields and methods.
struct TypeInfo;
// One callable method of a registered type.
struct MethodInfo;

// Codec<T>::Get() returns the codec of field type T; specialised in codecs.h and by other layers.
template <class T, class Enable = void>
struct Codec;

// Collects a component type's fields and methods as its Reflect names them.
template <class T>
class TypeBuilder;
// Collects a plain record's fields as its Reflect names them.
template <class R>
class RecordBuilder;

}  // namespace engine
