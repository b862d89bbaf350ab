#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Enumeration.h"
#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/reflection/Json.h"

/// What the program knows about its own types at run time. Classes fill it in through `Describe.h`; only generic
/// machinery (loading, copying, mapping to JSON, scripted runs) reads it.
namespace Engine {

enum class TypeKind {
    Flag,         ///< `bool`
    Integer,      ///< an `IntegerType`
    Enumeration,  ///< an `IntegerType` with names
    Float,
    Double,
    Text,       ///< `std::string`
    Json,       ///< `Json`, kept as written
    Class,      ///< a `ClassType`: record, component or asset; also vectors, colours and curves
    List,       ///< a `ListType`: `List`, `std::vector` or `std::array`
    Optional,   ///< a `ListType` of at most one element
    Map,        ///< a `MapType`: `OrderedMap` or `std::map`
    Reference,  ///< a `RefType`
    Shared,     ///< a `PointerType`: `std::shared_ptr` to a record
    Weak,       ///< a `PointerType`: `std::weak_ptr` to a record
    Signal,     ///< a `SignalType`
};

struct Type {
    TypeKind Kind = TypeKind::Flag;
    const std::type_info* Identity = nullptr;
    std::shared_ptr<void> (*Create)() = nullptr;           ///< null for abstract classes, components and assets
    void (*Assign)(void* to, const void* from) = nullptr;  ///< null for what cannot be copied

    /// The fuller description that `Kind` promises.
    template <class Fuller>
    const Fuller& As() const {
        return static_cast<const Fuller&>(*this);
    }
};

/// A value of a type known only at run time: a view of one that lives elsewhere, or the owner of a new one.
struct Value {
    const Type* ValueType = nullptr;
    void* Address = nullptr;
    std::shared_ptr<void> Storage;

    static Value New(const Type& type);

    /// A view of an object as its own class; empty when that class is not described.
    static Value Of(Object& object);

    explicit operator bool() const { return Address != nullptr; }

    template <class T>
    T& As() const {
        return *static_cast<T*>(Address);
    }
};

struct IntegerType : Type {
    long long (*Get)(const void* address) = nullptr;
    void (*Set)(void* address, long long number) = nullptr;
    long long Smallest = 0;
    long long Largest = 0;
    const EnumTable& (*Names)() = nullptr;  ///< for enumerations
};

struct ListType : Type {
    const Type* Element = nullptr;
    int (*Count)(const void* list) = nullptr;
    void* (*At)(void* list, int index) = nullptr;
    bool (*Reset)(void* list, int count) = nullptr;  ///< to that many default elements; false when it cannot be
};

struct MapType : Type {
    using Visitor = std::function<void(const void* key, void* element)>;

    const Type* Key = nullptr;
    const Type* Element = nullptr;
    void (*Clear)(void* map) = nullptr;
    void* (*FindOrAdd)(void* map, const void* key) = nullptr;
    void (*ForEach)(void* map, const Visitor& visit) = nullptr;
};

class ClassType;

/// The value itself is an `UntypedRef`.
struct RefType : Type {
    const ClassType* Target = nullptr;  ///< null for an interface without a description
    void* (*Cast)(Object* object) = nullptr;

    /// Points the reference at the object, or at none. Throws when the object is of another class.
    void Store(void* reference, Object* object) const;
    std::string TargetName() const;
};

struct PointerType : Type {
    const ClassType* Target = nullptr;
    Value (*Load)(const void* pointer) = nullptr;  ///< the record as its own class; empty for null
    void (*StoreTarget)(void* pointer, const std::shared_ptr<void>& target) = nullptr;

    /// Points at an owning `Value` of the target class or one derived from it; an empty one stores null.
    void Store(void* pointer, const Value& record) const;
};

/// The value itself is an `UntypedSignal`.
struct SignalType : Type {
    List<const std::type_info*> Arguments;
};

struct Method {
    std::string Name;
    List<const Type*> Parameters;
    const Type* Result = nullptr;  ///< null when it returns nothing
    bool IsStatic = false;
    std::ptrdiff_t SelfOffset = 0;  ///< from the described class to the class that declares the method
    FunctionKey Function;
    void (*Thunk)(FunctionKey function, void* self, void* const* arguments, void* result) = nullptr;

    explicit operator bool() const { return Thunk != nullptr; }
    Value Call(void* self, void* const* arguments) const;
    Value Call(void* self, const List<Value>& arguments) const;
};

enum class MemberRole {
    Field,     ///< read from content, copied with a template, stored by the mappers
    State,     ///< only seen and set by scripts
    Property,  ///< a getter for scripts, and maybe a setter, which content may use too
};

struct Member {
    std::string Name;
    MemberRole Role = MemberRole::Field;
    const Type* ValueType = nullptr;
    std::ptrdiff_t Offset = 0;
    void* StaticAddress = nullptr;
    Method Getter;
    Method Setter;

    bool IsStatic() const { return StaticAddress != nullptr || Getter.IsStatic; }

    /// A view of a field, or a copy of a property's value. `self` may be null for a static member.
    Value Get(void* self) const;

    /// Throws for a property without a setter.
    void Set(void* self, const Value& value) const;
};

/// What a class says of itself, its base's members first.
struct ClassDescription {
    const ClassType* Base = nullptr;
    std::ptrdiff_t BaseOffset = 0;
    List<Member> Members;
    List<Method> Methods;
    int Priority = 0;
    std::string StoredName;  ///< the "$type" tag; by default the full name with dots
    std::function<bool(void* self, const Json& json)> ReadShortForm;  ///< false when the JSON is not in that form

    void Inherit(const ClassType& base, std::ptrdiff_t offset);
};

class ClassType : public Type {
public:
    std::string Name;                                   ///< "CarAlarm"
    std::string FullName;                               ///< "Game::Vehicle::CarAlarm"
    std::unique_ptr<Object> (*MakeObject)() = nullptr;  ///< for components and assets that are not abstract
    void (*FillDescription)(ClassDescription& description) = nullptr;

    /// Filled at first use, so that classes may refer to each other in circles.
    const ClassDescription& Description() const;

    const Member* FindMember(std::string_view name) const;

    /// The method of this name; with a count, the one that takes so many arguments.
    const Method* FindMethod(std::string_view name, int parameterCount = -1) const;

    bool IsA(const ClassType& other) const;

    /// The address of the given base inside an instance of this class; null when it is not a base.
    void* Upcast(void* self, const ClassType& base) const;

    /// Completes a class's type and makes it known to `ClassWithIdentity`. The result lives for the process.
    static const ClassType& Publish(ClassType type);

private:
    mutable std::shared_ptr<ClassDescription> description;
};

/// The described class with this identity, or null.
const ClassType* ClassWithIdentity(const std::type_info& identity);

/// The classes that content, stored texts and scripts may name: those given to `REGISTER_CLASS`.
namespace ClassRegistry {

bool Add(const ClassType& type);

/// In order of full name.
List<const ClassType*> All();

/// By short name, or by any tail of the full name where short names clash. With a base, only its subclasses count.
/// Null when there is none; throws when several fit.
const ClassType* Find(std::string_view name, const ClassType* base = nullptr);

/// As `Find`, but throws when there is none.
const ClassType& Get(std::string_view name, const ClassType* base = nullptr);

const ClassType* FindByStoredName(std::string_view storedName);

}  // namespace ClassRegistry

}  // namespace Engine
