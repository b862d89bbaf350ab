/*
 * Both overloads that place a copy follow one order: copy the tree switched off, pose it, and only
 * then switch it as the original was, so creation hooks already see the final name, parent and
 * pose.
 */
#include "engine/scene/Template.h"

#include "engine/scene/content/AssetStore.h"
#include "engine/scene/runtime/Copier.h"
#include "engine/scene/runtime/SceneDirector.h"

namespace Engine {

SceneObject& Template::Load(std::string_view path) {
    return SystemOf<AssetStore>().LoadTemplate(path);
}

SceneObject& InstantiateInactive(const SceneObject& original, Ref<Transform> parent) {
    SceneObject& copy = Copier().CopyTree(original, SystemOf<SceneDirector>().ParentOrActiveScene(parent));
    copy.SetName(original.Name() + "(Clone)");
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent) {
    SceneObject& copy = InstantiateInactive(original, parent);
    copy.SetActive(original.IsSwitchedOn());
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Ref<Transform> parent) {
    SceneObject& copy = InstantiateInactive(original, parent);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.SetActive(original.IsSwitchedOn());
    return copy;
}

Component& CounterpartIn(const SceneObject& copy, const Component& original) {
    // Matched by index alone: an original at index 2 gives the copy's component 2, so this must
    // run while both still have the same components in the same order.
    return copy.ComponentAt(original.FindAll<Component>().IndexOf(&original));
}

}  // namespace Engine
