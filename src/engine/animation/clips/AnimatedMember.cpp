/*
 * Resolves a dotted name through reflection to a place inside a component, and copies a flag or
 * some floats between there and a Vector4. The private constructor checks the name and finds its
 * type and offset; the public one then binds it to a component of an object. Get and Set
 * dereference that component, so they may be called only when the bool operator gives true.
 */
#include "engine/animation/clips/AnimatedMember.h"

#include <cstring>

#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// Adds the size of the one type that matches to zeroes for the others, so a type outside the list
// gives 0.
template <class... Types>
std::size_t SizeAmong(const Type& type) {
    return ((*type.Identity == typeid(Types) ? sizeof(Types) : 0) + ...);
}

}  // namespace

AnimatedMember::AnimatedMember(std::string_view name) {
    const List<std::string> pieces = Text::Split(name, '.');
    if (pieces.Count() == 2 || pieces.Count() == 3) {
        ownerClass = &ClassRegistry::Get(pieces[0], &TypeOf<Component>());
        member = ownerClass->FindMember(pieces[1]);
    }
    const Type* type = member ? member->ValueType : nullptr;
    // With three pieces the part's type replaces the member's. Only a field will do, since the
    // part is reached by its offset.
    if (type && pieces.Count() == 3) {
        const Member* part = type->Kind == TypeKind::Class ? type->As<ClassType>().FindMember(pieces[2]) : nullptr;
        type = part && part->Role == MemberRole::Field ? part->ValueType : nullptr;
        partOffset = part ? part->Offset : 0;
    }
    // 0 stands for a flag as well as for an unfit type, so the check below also looks at the kind.
    byteCount = type ? SizeAmong<float, Vector2, Vector3, Vector4, Color>(*type) : 0;
    if (!type || (byteCount == 0 && type->Kind != TypeKind::Flag)) {
        throw Error("\"{}\" is no number, flag, vector or colour of a component", name);
    }
}

AnimatedMember::AnimatedMember(std::string_view name, const SceneObject& object) : AnimatedMember(name) {
    // The first component that fits wins. If none does, `owner` stays empty, which is no error
    // here.
    for (int index = 0; index < object.ComponentCount() && !owner; ++index) {
        Component& component = object.ComponentAt(index);
        if (component.Class().IsA(*ownerClass)) {
            owner = component;
            // Offsets count from the component's own class, which may be a subclass of the one named.
            member = component.Class().FindMember(member->Name);
        }
    }
}

Vector4 AnimatedMember::Get() const {
    const Value whole = member->Get(Value::Of(*owner).Address);
    const char* part = static_cast<const char*>(whole.Address) + partOffset;
    if (byteCount == 0) {
        return {*reinterpret_cast<const bool*>(part) ? 1.0f : 0.0f};
    }
    Vector4 value;
    std::memcpy(static_cast<void*>(&value), part, byteCount);
    return value;
}

void AnimatedMember::Set(Vector4 value) const {
    void* self = Value::Of(*owner).Address;
    // The whole member is read, changed in one part and written back, so setting only x of a
    // vector leaves its y and z as they were.
    const Value whole = member->Get(self);
    char* part = static_cast<char*>(whole.Address) + partOffset;
    // A blended flag switches halfway: 0.49 is off, 0.5 is on.
    if (byteCount == 0) {
        *reinterpret_cast<bool*>(part) = value.x >= 0.5f;
    } else {
        std::memcpy(part, &value, byteCount);
    }
    member->Set(self, whole);
}

}  // namespace Engine
