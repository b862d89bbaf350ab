#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Prefetch.h"

namespace Engine {

/// Names one life of one object: its slot in the table of living objects, and which occupant of that slot it is.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point to or that can own a listener: scene objects, components, data assets, and any
/// plain class that derives from it. A copy has an identity of its own. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return id; }

    /// Counts the objects made before this one, so it is the same in every run with the same input.
    int InstanceNumber() const { return instanceNumber; }

    static bool IsAlive(ObjectId id) { return generations[id.Slot] == id.Generation; }
    static void PrefetchLiveness(ObjectId id) { Engine::Prefetch(generations + id.Slot); }
    static Object* WithId(ObjectId id);
    static int LivingCount();

private:
    static std::uint32_t* generations;

    ObjectId id;
    int instanceNumber;
};

[[noreturn]] void ThrowNoneUsed(const std::type_info& pointerType);

/// What all `Ref`s share, which lets reflection handle them without knowing their types.
class UntypedRef {
public:
    UntypedRef() = default;
    UntypedRef(void* address, ObjectId id) : address(address), id(id) {}

    explicit operator bool() const { return Object::IsAlive(id); }
    Object* GetAsObject() const { return Object::WithId(id); }

    /// Stays the same after the object has gone, unlike equality: the key for maps of objects.
    ObjectId Id() const { return id; }

    /// Starts to load the object and its entry in the table of the living, for a walk that reaches it soon.
    void Prefetch() const {
        Object::PrefetchLiveness(id);
        PrefetchObject(address);
    }

    /// Equal when both point at the same living object, or both read as none.
    bool operator==(const UntypedRef& other) const { return id == other.id || (!*this && !other); }
    bool operator==(const Object* object) const { return object ? id == object->Id() : !*this; }

protected:
    void* address = nullptr;
    ObjectId id;
};

/// A weak reference. It reads as none (false) once its object is destroyed, and using none throws.
/// `T` may be an interface that the object implements, and needs only a forward declaration where it is held.
template <class T>
class Ref : public UntypedRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(Derived* object)
        : UntypedRef(const_cast<std::remove_const_t<T>*>(static_cast<T*>(object)), IdOf(object)) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(Derived& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : UntypedRef(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get())), other.Id()) {}

    /// The object, or null. For use on the spot: store the `Ref`, never the pointer.
    T* Get() const { return Object::IsAlive(id) ? static_cast<T*>(address) : nullptr; }

    T& operator*() const {
        if (!Object::IsAlive(id)) [[unlikely]] {
            ThrowNoneUsed(typeid(T*));
        }
        return *static_cast<T*>(address);
    }

    T* operator->() const { return &**this; }

    /// The same object as another class or interface, or none when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(GetAsObject());
    }

    template <class Other>
    bool Is() const {
        return static_cast<bool>(As<Other>());
    }

private:
    template <class Derived>
    static ObjectId IdOf(Derived* pointer) {
        const Object* object = dynamic_cast<const Object*>(pointer);
        return object ? object->Id() : ObjectId{};
    }
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectId> {
    std::size_t operator()(Engine::ObjectId id) const { return id.Slot; }
};
