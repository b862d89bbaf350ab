/*
 * Copies a tree of objects in two passes. CopyStructure makes every object and component and
 * records in `objects` which copy stands for which original; CopyFields then copies the values and
 * redirects references inside the tree to the copies. The first pass must be complete before the
 * second, because a field may refer to any object of the tree. References that lead outside it
 * keep their target.
 */
#include "engine/scene/runtime/Copier.h"

#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

namespace {

Value ViewOf(Component& component) {
    // The cast gives the address of the whole object, which can differ from that of its Component
    // part.
    return {&component.Class(), dynamic_cast<void*>(&component)};
}

}  // namespace

SceneObject& Copier::CopyTree(const SceneObject& original, Transform& parent) {
    // Otherwise the copy would grow inside the tree that is still being walked.
    if (parent.IsInside(original.GetTransform())) {
        throw Error("{} cannot be copied into itself", original.Path());
    }
    // The top of the copy starts switched off whatever the original is, while the objects below it
    // take over their original's switch.
    SceneObject& copy = CopyStructure(original, parent, false);
    for (const auto& [from, to] : components) {
        CopyFields(ViewOf(*from), ViewOf(*to));
    }
    return copy;
}

SceneObject& Copier::CopyStructure(const SceneObject& original, Transform& parent, bool isSwitchedOn) {
    SceneObject& copy = SystemOf<Lifecycle>().MakeObject(original.Name(), parent, isSwitchedOn);
    const Transform& transform = original.GetTransform();
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.GetTransform().SetLocalPose(transform.LocalPose());
    // The object and its transform have separate ids, and a reference may name either.
    objects[original.Id()] = copy.Id();
    objects[transform.Id()] = copy.GetTransform().Id();
    // Component 0 is the transform, which the new object already has and whose pose is set above.
    for (int index = 1; index < original.ComponentCount(); ++index) {
        Component& from = original.ComponentAt(index);
        Component& to = Lifecycle::Attach(copy, from.Class());
        to.SetEnabled(from.IsEnabled());
        objects[from.Id()] = to.Id();
        components.emplace_back(&from, &to);
    }
    for (int index = 0; index < transform.ChildCount(); ++index) {
        const SceneObject& child = transform.Child(index).GetObject();
        CopyStructure(child, copy.GetTransform(), child.IsSwitchedOn());
    }
    return copy;
}

void Copier::CopyFields(const Value& original, const Value& copy) {
    for (const Member& member : original.ValueType->As<ClassType>().Description().Members) {
        if (member.Role == MemberRole::Field) {
            // The values arrive still naming the originals; RedirectFields then corrects them in
            // the copy alone.
            member.Set(copy.Address, member.Get(original.Address));
        }
    }
    RedirectFields(copy);
}

void Copier::RedirectFields(const Value& record) {
    for (const Member& member : record.ValueType->As<ClassType>().Description().Members) {
        // This relies on the order of TypeKind: the kinds before Class must hold nothing that
        // needs redirecting.
        if (member.Role == MemberRole::Field && member.ValueType->Kind >= TypeKind::Class) {
            Redirect(member.Get(record.Address));
        }
    }
}

void Copier::Redirect(const Value& value) {
    const Type& type = *value.ValueType;
    switch (type.Kind) {
        case TypeKind::Class:
            return RedirectFields(value);
        case TypeKind::List:
        // An optional is walked like a list, with its value as the element.
        case TypeKind::Optional: {
            const auto& list = type.As<ListType>();
            for (int index = 0; index < list.Count(value.Address); ++index) {
                Redirect({list.Element, list.At(value.Address, index)});
            }
            return;
        }
        case TypeKind::Map:
            return type.As<MapType>().ForEach(value.Address, [&](const void*, void* element) {
                Redirect({type.As<MapType>().Element, element});
            });
        case TypeKind::Reference:
            // If object 7 was copied as 21, a reference to 7 becomes 21. One to object 9 outside
            // the tree maps to itself and is left alone.
            if (const ObjectId target = value.As<UntypedRef>().Id(); CopyOf(target) != target) {
                type.As<RefType>().Store(value.Address, Object::WithId(CopyOf(target)));
            }
            return;
        case TypeKind::Shared:
            return RedirectShared(value);
        case TypeKind::Signal:
            return value.As<UntypedSignal>().RetargetBound([this](ObjectId target) { return CopyOf(target); });
        default:
            return;
    }
}

void Copier::RedirectShared(const Value& pointer) {
    const auto& type = pointer.ValueType->As<PointerType>();
    const Value original = type.Load(pointer.Address);
    if (!original) {
        return;
    }
    // One copy is kept for each original address, so fields that shared a record share its copy
    // too.
    Value& copy = records[original.Address];
    if (!copy) {
        // The new record is entered before its fields are copied, so that records referring to
        // each other in circles find it instead of recursing without end. CopyFields may add
        // further records, so `copy` must stay valid while the map grows.
        copy = Value::New(*original.ValueType);
        CopyFields(original, copy);
    }
    type.Store(pointer.Address, copy);
}

ObjectId Copier::CopyOf(ObjectId original) const {
    const auto found = objects.find(original);
    return found == objects.end() ? original : found->second;
}

}  // namespace Engine
