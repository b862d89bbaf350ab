/*
 * Carries out the run-time work on described types: making values, calling methods, reading and
 * setting members, pointing references and walking from a class to its bases. Objects are passed
 * as untyped addresses, so each step from a class to its base adds a stored byte offset. A class's
 * description is filled when first asked for and then kept, and the member searches, `Upcast` and
 * `IsA` all go through it.
 */
#include "engine/reflection/Type.h"

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

namespace Engine {

namespace {

// Null stays null instead of turning into a small bogus address, so later null tests still hold.
void* Shifted(void* address, std::ptrdiff_t offset) {
    return address ? static_cast<std::byte*>(address) + offset : nullptr;
}

}  // namespace

Value Value::New(const Type& type) {
    if (!type.Create) {
        throw Error("a {} cannot be made by itself", ShortTypeName(*type.Identity));
    }
    std::shared_ptr<void> storage = type.Create();
    return {&type, storage.get(), storage};
}

// The cast to `void*` gives the start of the whole object, which is the address that offsets of
// its own class count from. The view owns nothing, so the object must outlive it.
Value Value::Of(Object& object) {
    const ClassType* type = ClassWithIdentity(typeid(object));
    return type ? Value{type, dynamic_cast<void*>(&object), nullptr} : Value{};
}

// The check comes before the write, so a reference keeps its old target when this throws.
void RefType::Store(void* reference, Object* object) const {
    void* address = Cast(object);
    if (object && !address) {
        throw Error("a {} is not a {}", ShortTypeName(typeid(*object)), TargetName());
    }
    *static_cast<UntypedRef*>(reference) = object ? UntypedRef(address, object->Id()) : UntypedRef();
}

std::string RefType::TargetName() const {
    // From "Engine::Ref<Game::Door>" the text between the first '<' and the closing '>' is taken:
    // start is 12, the length 23 - 12 - 1 = 10, which leaves "Game::Door".
    const std::string name = FullTypeName(*Identity);
    const std::size_t start = name.find('<') + 1;
    return std::string(WithoutScope(name.substr(start, name.size() - start - 1)));
}

void PointerType::Store(void* pointer, const Value& record) const {
    if (!record) {
        StoreTarget(pointer, nullptr);
        return;
    }
    const auto& type = record.ValueType->As<ClassType>();
    void* address = type.Upcast(record.Address, *Target);
    if (!address) {
        throw Error("a {} is not described as a {}", type.Name, Target->Name);
    }
    // The new pointer shares ownership of the whole record but points at its base part. The record
    // must therefore own its storage, since a mere view would give a pointer that keeps nothing
    // alive.
    StoreTarget(pointer, std::shared_ptr<void>(record.Storage, address));
}

Value Method::Call(void* self, void* const* arguments) const {
    if (!self && !IsStatic) {
        throw Error("\"{}\" needs an object", Name);
    }
    // Room for the result is made before the call, so a result type without `Create` throws before
    // the function has run.
    Value result = Result ? Value::New(*Result) : Value{};
    Thunk(Function, Shifted(self, SelfOffset), arguments, result.Address);
    return result;
}

// Only the number of arguments is checked. Their addresses go on without their types, so each must
// already be of its parameter's exact type.
Value Method::Call(void* self, const List<Value>& arguments) const {
    if (arguments.Count() != Parameters.Count()) {
        throw Error("\"{}\" takes {} arguments, not {}", Name, Parameters.Count(), arguments.Count());
    }
    List<void*> addresses;
    for (const Value& argument : arguments) {
        addresses.push_back(argument.Address);
    }
    return Call(self, addresses.data());
}

// A property gives an owning copy, so changing it does not touch the object; a field gives a view
// into the object itself.
Value Member::Get(void* self) const {
    if (Role == MemberRole::Property) {
        return Getter.Call(self, nullptr);
    }
    if (!self && !StaticAddress) {
        throw Error("\"{}\" needs an object", Name);
    }
    return {ValueType, StaticAddress ? StaticAddress : Shifted(self, Offset), nullptr};
}

// The value must already have the member's type, because `Assign` casts the address without a
// check. A setter takes precedence over plain assignment.
void Member::Set(void* self, const Value& value) const {
    if (Setter) {
        Setter.Call(self, &value.Address);
    } else if (Role != MemberRole::Property && ValueType->Assign) {
        ValueType->Assign(Get(self).Address, value.Address);
    } else {
        throw Error("\"{}\" cannot be set", Name);
    }
}

// Works on a copy of the base's description and moves its offsets into the derived class: a field
// at 8 in a base that lies at 16 ends up at 24. The base's entries go in front whenever this is
// called, which the backward searches rely on. A priority of 0 counts as unset and takes the
// base's; the stored name and the short form are not inherited.
void ClassDescription::Inherit(const ClassType& base, std::ptrdiff_t offset) {
    ClassDescription inherited = base.Description();
    for (Member& member : inherited.Members) {
        member.Offset += offset;
        member.Getter.SelfOffset += offset;
        member.Setter.SelfOffset += offset;
    }
    for (Method& method : inherited.Methods) {
        method.SelfOffset += offset;
    }
    Members.insert(Members.begin(), inherited.Members.begin(), inherited.Members.end());
    Methods.insert(Methods.begin(), inherited.Methods.begin(), inherited.Methods.end());
    Priority = Priority != 0 ? Priority : inherited.Priority;
    Base = &base;
    BaseOffset = offset;
}

const ClassDescription& ClassType::Description() const {
    if (!description) {
        auto filled = std::make_shared<ClassDescription>();
        // Set before the fill, so that the class's own description can replace it.
        filled->StoredName = Text::Replace(FullName, "::", ".");
        FillDescription(*filled);
        description = std::move(filled);
    }
    return *description;
}

// Both searches run backward, so that a subclass's member hides its base's.
const Member* ClassType::FindMember(std::string_view name) const {
    const List<Member>& members = Description().Members;
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](const Member& each) { return each.Name == name; });
    return found == members.rend() ? nullptr : &*found;
}

// A negative count accepts any overload, and the one described last wins.
const Method* ClassType::FindMethod(std::string_view name, int parameterCount) const {
    const List<Method>& methods = Description().Methods;
    const auto found = std::find_if(methods.rbegin(), methods.rend(), [&](const Method& each) {
        return each.Name == name && (parameterCount < 0 || each.Parameters.Count() == parameterCount);
    });
    return found == methods.rend() ? nullptr : &*found;
}

// Climbs one base at a time and adds up the offsets: steps of 16 and 8 give self + 24. Types are
// compared by address, so there must be a single `ClassType` per class.
void* ClassType::Upcast(void* self, const ClassType& base) const {
    if (this == &base) {
        return self;
    }
    return Description().Base ? Description().Base->Upcast(Shifted(self, Description().BaseOffset), base) : nullptr;
}

bool ClassType::IsA(const ClassType& other) const {
    return this == &other || (Description().Base && Description().Base->IsA(other));
}

}  // namespace Engine
