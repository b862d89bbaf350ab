#pragma once

#include <bit>

#include "engine/reflection/TypeOf.h"

namespace Engine {

namespace Reflection {

/// The type in which an argument or result is held.
template <class T>
using Held = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class Function, class Self, class Result, class... Parameters>
struct Caller {
    template <std::size_t... Index>
    static Result Invoke(FunctionKey key, [[maybe_unused]] void* self, [[maybe_unused]] void* const* arguments,
                         std::index_sequence<Index...>) {
        Function function;
        std::memcpy(&function, key.Words.data(), sizeof function);
        if constexpr (std::is_void_v<Self>) {
            return function(*static_cast<Held<Parameters>*>(arguments[Index])...);
        } else {
            return std::invoke(function, *static_cast<Self*>(self),
                               *static_cast<Held<Parameters>*>(arguments[Index])...);
        }
    }

    static void Thunk(FunctionKey key, void* self, void* const* arguments, [[maybe_unused]] void* result) {
        if constexpr (std::is_void_v<Result>) {
            Invoke(key, self, arguments, std::index_sequence_for<Parameters...>());
        } else {
            *static_cast<Held<Result>*>(result) =
                Invoke(key, self, arguments, std::index_sequence_for<Parameters...>());
        }
    }
};

/// A method's description in a form that is cheap to build, since every class builds many.
struct MethodOutline {
    FunctionKey Function;
    decltype(Method::Thunk) Thunk = nullptr;
    bool IsStatic = false;
    const Type* Result = nullptr;
    std::span<const Type* const> Parameters;
};

template <class Self, class Result, class... Parameters, class Function>
MethodOutline OutlineWith(Function function) {
    static const std::array<const Type*, sizeof...(Parameters)> parameters{&TypeOf<Held<Parameters>>()...};
    const Type* result = nullptr;
    if constexpr (!std::is_void_v<Result>) {
        result = &TypeOf<Held<Result>>();
    }
    return {FunctionKey::Of(function), &Caller<Function, Self, Result, Parameters...>::Thunk, std::is_void_v<Self>,
            result, parameters};
}

template <class T, class Owner, class Result, class... Parameters>
MethodOutline Outline(Result (Owner::*method)(Parameters...)) {
    return OutlineWith<T, Result, Parameters...>(method);
}

template <class T, class Owner, class Result, class... Parameters>
MethodOutline Outline(Result (Owner::*method)(Parameters...) const) {
    return OutlineWith<T, Result, Parameters...>(method);
}

template <class T, class Result, class... Parameters>
MethodOutline Outline(Result (*function)(Parameters...)) {
    return OutlineWith<void, Result, Parameters...>(function);
}

template <class T, class Result, class Self, class... Parameters>
requires std::is_same_v<std::remove_const_t<Self>, T> MethodOutline Outline(Result (*function)(Self&, Parameters...)) {
    return OutlineWith<T, Result, Parameters...>(function);
}

template <class T, class Lambda>
requires std::is_class_v<Lambda> MethodOutline Outline(Lambda lambda) {
    return Outline<T>(+lambda);
}

void AddVariable(ClassDescription& description, const char* name, MemberRole role, const Type& type,
                 std::ptrdiff_t offset, void* staticAddress);
void AddProperty(ClassDescription& description, const char* name, const MethodOutline& getter,
                 const MethodOutline& setter);
void AddMethod(ClassDescription& description, const char* name, const MethodOutline& method);

}  // namespace Reflection

/// What a class's static `Describe` is given. One description serves content loading, template copying, the JSON
/// mappers, calls by name, animation events and scripted runs.
///
///     void CarAlarm::Describe(TypeBuilder<CarAlarm>& type) {
///         type.Field("Duration", &CarAlarm::Duration);
///         type.Method("StartBlinking", &CarAlarm::StartBlinking);
///     }
///     REGISTER_CLASS(CarAlarm);
///
/// Wherever a method is taken, a static function or a lambda without captures will do. One whose first parameter is a
/// reference to the class counts as a method of the object.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ClassDescription& description) : description(description) {}

    /// Takes over the base's description. `Component` and `DataAsset` need not be named.
    template <class Base>
    void Inherits() {
        Reflection::InheritDescription<T, Base>(description);
    }

    /// A tunable: read from content, copied with a template, stored by the mappers.
    template <class Variable, class Owner>
    void Field(const char* name, Variable Owner::*field) {
        AddVariable<Variable>(name, MemberRole::Field, field);
    }

    /// Running state: scripts see and set it, and nothing else does.
    template <class Variable, class Owner>
    void State(const char* name, Variable Owner::*field) {
        AddVariable<Variable>(name, MemberRole::State, field);
    }

    template <class Variable>
    void State(const char* name, Variable* staticField) {
        Reflection::AddVariable(description, name, MemberRole::State, TypeOf<Variable>(), 0, staticField);
    }

    template <class Getter>
    void Property(const char* name, Getter getter) {
        Reflection::AddProperty(description, name, Reflection::Outline<T>(getter), {});
    }

    /// Content may set this too, in the order of description. A template copy takes only fields, though.
    template <class Getter, class Setter>
    void Property(const char* name, Getter getter, Setter setter) {
        Reflection::AddProperty(description, name, Reflection::Outline<T>(getter), Reflection::Outline<T>(setter));
    }

    /// Callable by name: from listeners in content, animation events and scripts. Objects are passed as `Ref`s.
    template <class Function>
    void Method(const char* name, Function method) {
        Reflection::AddMethod(description, name, Reflection::Outline<T>(method));
    }

    /// Classes with a lower priority get each hook first; see `engine/scene/Priority.h`. Subclasses inherit it.
    void Priority(int priority) { description.Priority = priority; }

    /// The "$type" tag in stored texts, where it is not the full name with dots.
    void StoredName(const char* name) { description.StoredName = name; }

    /// Lets content write a record more briefly. `read` answers false when the JSON is not in its short form.
    void ShortForm(bool (*read)(T& record, const Json& json)) {
        description.ReadShortForm = [read](void* self, const Json& json) { return read(*static_cast<T*>(self), json); };
    }

private:
    template <class Variable>
    void AddVariable(const char* name, MemberRole role, Variable T::*field) {
        // A pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(field);
        Reflection::AddVariable(description, name, role, TypeOf<Variable>(), offset, nullptr);
    }

    ClassDescription& description;
};

}  // namespace Engine

#define ENGINE_JOIN_EXPANDED(first, second) first##second
#define ENGINE_JOIN(first, second) ENGINE_JOIN_EXPANDED(first, second)

/// Lets content, stored texts and scripts name the class. Stands once, at namespace level in the class's source.
#define REGISTER_CLASS(...)                                                     \
    [[maybe_unused]] static const bool ENGINE_JOIN(isRegistered, __COUNTER__) = \
        ::Engine::ClassRegistry::Add(::Engine::TypeOf<__VA_ARGS__>())
