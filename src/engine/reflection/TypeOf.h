/*
 * Builds the run-time `Type` of a C++ type at compile-time direction: its function pointers are
 * lambdas without captures that cast untyped addresses back to the real type. `TypeOf<T>()` picks
 * a `MakeType` overload by a `Tag<T>` argument and keeps the result in a static, so a type's
 * address stays valid and can be compared. Containers ask `TypeOf` for their elements first.
 * Classes are published with only a function that fills their description later, which is what
 * lets two classes refer to each other.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/reflection/Type.h"

/// Makes the run-time `Type` of any type that a field may have. A "no matching function MakeType" error means that a
/// field's class is only declared here (include its header), has no `Describe`, or is of a kind that is not supported.
namespace Engine {

// Only declared here; `RunDescribe` needs the full definition once it is instantiated for a class.
template <class T>
class TypeBuilder;

// An inherited `Describe` satisfies this too; `RunDescribe` tells the two cases apart.
template <class T>
concept HasDescription = requires {
    &T::Describe;
};

/// Components and assets: objects that are made by the engine and never copied by assignment.
template <class T>
concept HasDescribedRoot = requires {
    typename T::DescribedRoot;
};

// Declared ahead because the `MakeType` overloads call it for element and target types.
template <class T>
const auto& TypeOf();

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Pose;
struct Color;
struct Rect;
struct Bounds;
struct CurveKey;
struct Curve;

namespace Reflection {

// Carries a type as an empty argument, so overloads can be chosen for it without making a T, even
// while T is incomplete.
template <class T>
using Tag = std::type_identity<T>;

// Fills what all kinds share. Where T cannot be made or copied, the pointer stays null, and that
// null is what `Value::New`, `Member::Set` and `AnyValue::CopyInto` test for.
template <class Fuller, class T>
Fuller BeginType(TypeKind kind) {
    Fuller type;
    type.Kind = kind;
    type.Identity = &typeid(T);
    if constexpr (!HasDescribedRoot<T> && std::is_default_constructible_v<T>) {
        type.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (!HasDescribedRoot<T> && std::is_copy_assignable_v<T>) {
        type.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

// The commonest types are compiled once.
const Type& MakeType(Tag<bool>);
// A plain function wins over an equally fitting template, so `int` comes here and not to the
// `std::integral` overload.
const IntegerType& MakeType(Tag<int>);
const Type& MakeType(Tag<float>);
const Type& MakeType(Tag<double>);
const Type& MakeType(Tag<std::string>);
const Type& MakeType(Tag<Json>);
const ClassType& MakeType(Tag<Vector2>);
const ClassType& MakeType(Tag<Vector3>);
const ClassType& MakeType(Tag<Vector4>);
const ClassType& MakeType(Tag<Quaternion>);
const ClassType& MakeType(Tag<Pose>);
const ClassType& MakeType(Tag<Color>);
const ClassType& MakeType(Tag<Rect>);
const ClassType& MakeType(Tag<Bounds>);
const ClassType& MakeType(Tag<CurveKey>);
const ClassType& MakeType(Tag<Curve>);
RefType MakeRefType(const std::type_info& identity, const ClassType* target, void* (*cast)(Object*));
SignalType MakeSignalType(const std::type_info& identity, std::initializer_list<const std::type_info*> arguments);

// Number is apart from T because `std::numeric_limits` knows nothing of enumerations; they pass
// their underlying type. The upper limit is capped to what `long long` holds, so an unsigned
// 64-bit type ends at 9223372036854775807. `Set` casts without a check, so callers must compare
// with `Smallest` and `Largest` first.
template <class T, class Number>
IntegerType MakeIntegerType(TypeKind kind) {
    auto type = BeginType<IntegerType, T>(kind);
    type.Get = [](const void* address) { return static_cast<long long>(*static_cast<const T*>(address)); };
    type.Set = [](void* address, long long number) { *static_cast<T*>(address) = static_cast<T>(number); };
    type.Smallest = std::numeric_limits<Number>::min();
    type.Largest = static_cast<long long>(
        std::min<unsigned long long>(std::numeric_limits<Number>::max(), std::numeric_limits<long long>::max()));
    return type;
}

template <std::integral T>
IntegerType MakeType(Tag<T>) {
    return MakeIntegerType<T, T>(TypeKind::Integer);
}

template <class T>
requires std::is_enum_v<T> IntegerType MakeType(Tag<T>) {
    // The range is that of the underlying type, so a number without an enumerator is still within
    // it.
    IntegerType type = MakeIntegerType<T, std::underlying_type_t<T>>(TypeKind::Enumeration);
    type.Names = &EnumTableOf<T>;
    return type;
}

// Asking for exactly `value_type&` keeps out maps, whose `[]` yields the mapped type, and
// `std::vector<bool>`, whose `[]` yields a proxy.
template <class T>
concept Sequence = !HasDescription<T> && requires(T items) {
    { items[0] } -> std::same_as<typename T::value_type&>;
};

template <Sequence T>
ListType MakeType(Tag<T>) {
    auto type = BeginType<ListType, T>(TypeKind::List);
    type.Element = &TypeOf<typename T::value_type>();
    type.Count = [](const void* list) { return static_cast<int>(static_cast<const T*>(list)->size()); };
    type.At = [](void* list, int index) -> void* { return &(*static_cast<T*>(list))[index]; };
    type.Reset = [](void* list, int count) {
        T& items = *static_cast<T*>(list);
        // A `std::array` has no `clear` and keeps its size, so for three elements a count of 3
        // gives true and 4 gives false. The round brackets in `T(count)` matter: braces could make
        // a list holding the number itself.
        if constexpr (requires { items.clear(); }) {
            items = T(count);
        }
        return static_cast<int>(items.size()) == count;
    };
    return type;
}

template <class Element>
ListType MakeType(Tag<std::optional<Element>>) {
    using T = std::optional<Element>;
    auto type = BeginType<ListType, T>(TypeKind::Optional);
    type.Element = &TypeOf<Element>();
    type.Count = [](const void* optional) { return static_cast<const T*>(optional)->has_value() ? 1 : 0; };
    type.At = [](void* optional, int) -> void* { return &static_cast<T*>(optional)->value(); };
    // A count of 2 still leaves one default element, but returns false. `T(Element{})` is needed
    // because `T()` alone would be empty.
    type.Reset = [](void* optional, int count) {
        *static_cast<T*>(optional) = count > 0 ? T(Element{}) : T();
        return count <= 1;
    };
    return type;
}

template <class T>
requires(!HasDescription<T> && requires { typename T::mapped_type; }) MapType MakeType(Tag<T>) {
    using Key = typename T::key_type;
    auto type = BeginType<MapType, T>(TypeKind::Map);
    type.Key = &TypeOf<Key>();
    type.Element = &TypeOf<typename T::mapped_type>();
    type.Clear = [](void* map) { static_cast<T*>(map)->clear(); };
    // `[]` adds a default element for an absent key and leaves a present one as it is.
    type.FindOrAdd = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    type.ForEach = [](void* map, const MapType::Visitor& visit) {
        for (auto& entry : *static_cast<T*>(map)) {
            visit(&entry.first, &entry.second);
        }
    };
    return type;
}

// A const target is described as its plain class. The dynamic cast yields null for an object of
// another class, which `RefType::Store` turns into an error, and it also reaches interfaces that
// are not derived from `Object`.
template <class Target>
RefType MakeType(Tag<Ref<Target>>) {
    static_assert(sizeof(Target) > 0, "include the header of the class that this Ref points to");
    using Plain = std::remove_const_t<Target>;
    const ClassType* target = nullptr;
    if constexpr (HasDescription<Plain>) {
        target = &TypeOf<Plain>();
    }
    return MakeRefType(typeid(Ref<Target>), target,
                       [](Object* object) -> void* { return dynamic_cast<Plain*>(object); });
}

template <class Pointer>
PointerType MakePointerType(TypeKind kind) {
    using Target = typename Pointer::element_type;
    auto type = BeginType<PointerType, Pointer>(kind);
    type.Target = &TypeOf<Target>();
    type.Load = [](const void* pointer) -> Value {
        // Going through a weak pointer lets one line serve both kinds: a shared pointer is locked
        // again, and an expired weak one gives an empty record. The result holds a share, so the
        // record lives at least as long as the `Value`.
        const std::shared_ptr<Target> record = std::weak_ptr(*static_cast<const Pointer*>(pointer)).lock();
        // A polymorphic record is shown as its own class, from the start of the whole object. If
        // that class is not described, the declared target is used instead.
        if constexpr (std::is_polymorphic_v<Target>) {
            Target* address = record.get();
            if (const ClassType* own = address ? ClassWithIdentity(typeid(*address)) : nullptr) {
                return {own, dynamic_cast<void*>(address), record};
            }
        }
        return {&TypeOf<Target>(), record.get(), record};
    };
    // The cast from `void` moves no address, so the target must already point at the Target part;
    // `PointerType::Store` sees to that with `Upcast`. A weak pointer stored this way does not
    // keep the record alive.
    type.StoreTarget = [](void* pointer, const std::shared_ptr<void>& target) {
        *static_cast<Pointer*>(pointer) = std::static_pointer_cast<Target>(target);
    };
    return type;
}

template <class Target>
PointerType MakeType(Tag<std::shared_ptr<Target>>) {
    return MakePointerType<std::shared_ptr<Target>>(TypeKind::Shared);
}

template <class Target>
PointerType MakeType(Tag<std::weak_ptr<Target>>) {
    return MakePointerType<std::weak_ptr<Target>>(TypeKind::Weak);
}

template <class... Arguments>
SignalType MakeType(Tag<Signal<Arguments...>>) {
    return MakeSignalType(typeid(Signal<Arguments...>), {&typeid(Arguments)...});
}

template <class T, class Base>
void InheritDescription(ClassDescription& description) {
    // Converting a pointer to a non-virtual base only adds a constant, which any aligned address reveals.
    constexpr std::uintptr_t AnyAddress = 0x1000;
    // With the base 8 bytes in, the pointer becomes 0x1008 and the offset 8. The address must not
    // be null, since a null pointer converts to null and would hide the offset.
    const Base* base = reinterpret_cast<const T*>(AnyAddress);
    description.Inherit(TypeOf<Base>(),
                        static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(base) - AnyAddress));
}

/// A class without a `Describe` of its own has inherited one, whose parameter names the base.
template <class T, class Described>
void RunDescribe(void (*describe)(TypeBuilder<Described>&), ClassDescription& description) {
    if constexpr (std::is_same_v<T, Described>) {
        TypeBuilder<T> builder(description);
        describe(builder);
    } else {
        InheritDescription<T, Described>(description);
    }
    // Runs after the class's own `Describe`, as only then is it known whether that named a base.
    // The root itself is left out, or it would inherit from itself.
    if constexpr (HasDescribedRoot<T>) {
        if (!description.Base && !std::is_same_v<T, typename T::DescribedRoot>) {
            InheritDescription<T, typename T::DescribedRoot>(description);
        }
    }
}

template <HasDescription T>
const ClassType& MakeType(Tag<T>) {
    auto type = BeginType<ClassType, T>(TypeKind::Class);
    // Only stored here and run at the first call of `Description()`. The parameter of `Describe`
    // tells `RunDescribe` which class declared it.
    type.FillDescription = [](ClassDescription& description) { RunDescribe<T>(&T::Describe, description); };
    if constexpr (HasDescribedRoot<T> && std::is_default_constructible_v<T>) {
        type.MakeObject = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
    }
    return ClassType::Publish(std::move(type));
}

}  // namespace Reflection

/// The description of a type, as the fullest kind of `Type` that fits it.
template <class T>
const auto& TypeOf() {
    // The reference fits both sorts of `MakeType`: a result returned by value is kept alive as
    // long as the static reference, and a published class is simply referred to.
    static const auto& type = Reflection::MakeType(Reflection::Tag<T>());
    return type;
}

/// A view of a variable.
template <class T>
Value ValueOf(T& variable) {
    return {&TypeOf<T>(), &variable, nullptr};
}

}  // namespace Engine
