#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// One act of copying. References to anything that was copied point at the copy afterwards, and shared records are
/// copied once however many fields hold them.
class Copier {
public:
    /// The copy is switched off, so no hook has run.
    SceneObject& CopyTree(const SceneObject& original, Transform& parent);

    void CopyFields(const Value& original, const Value& copy);

private:
    SceneObject& CopyStructure(const SceneObject& original, Transform& parent, bool isSwitchedOn);
    void Redirect(const Value& value);
    void RedirectFields(const Value& record);
    void RedirectShared(const Value& pointer);
    ObjectId CopyOf(ObjectId original) const;

    List<std::pair<Component*, Component*>> components;
    std::unordered_map<ObjectId, ObjectId> objects;
    std::unordered_map<const void*, Value> records;
};

}  // namespace Engine
