/*
 * Finds the renderers, colliders or children of a scene object and switches them, or averages
 * their positions. Nothing is remembered between calls, so switching back on enables whatever the
 * search finds, including parts that were off before.
 */
#include "game/camera/utilities/Debug.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Game::Cameras::Debug {

void Assert(bool condition, std::string_view message) {
    if (!condition) {
        Engine::Log::Error("Assert! {}", message);
        // Time stays stopped until something sets the scale again.
        Time::SetScale(0.0f);
    }
}

Vector3 GetCentroid(const SceneObject& object) {
    const List<Ref<MeshRenderer>> meshes = object.FindAllInChildren<MeshRenderer>();
    if (meshes.empty()) {
        const Ref<SkinnedMeshRenderer> skin = object.FindInChildren<SkinnedMeshRenderer>();
        return skin ? skin->WorldBounds().Center : object.GetTransform().Position();
    }
    Vector3 sum;
    for (const Ref<MeshRenderer>& mesh : meshes) {
        sum += mesh->WorldBounds().Center;
    }
    // Each mesh counts the same whatever its size: centres at x 0 and 4 give 2. The list cannot be
    // empty here.
    return sum / static_cast<float>(meshes.Count());
}

void SetVisible(SceneObject& object, bool isVisible, Inactive inactives) {
    for (const Ref<Renderer>& renderer : object.FindAllInChildren<Renderer>(inactives)) {
        // Other kinds of renderer keep their state.
        if (renderer.Is<MeshRenderer>() || renderer.Is<SkinnedMeshRenderer>()) {
            renderer->SetEnabled(isVisible);
        }
    }
}

void EnableCollider(SceneObject& object, bool isEnabled) {
    for (const Ref<Collider>& collider : object.FindAllInChildren<Collider>()) {
        collider->SetEnabled(isEnabled);
    }
}

bool IsActive(Ref<SceneObject> object) {
    return object && object->IsSwitchedOn();
}

void SetActive(Ref<SceneObject> object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

void SetActiveRecursively(SceneObject& object, bool isActive) {
    // Each descendant's own switch is set, so turning the root on also shows children that had
    // been off themselves.
    for (const Ref<Transform>& child : object.GetTransform().Children()) {
        SetActiveRecursively(child->GetObject(), isActive);
    }
    object.SetActive(isActive);
}

void Destroy(Ref<SceneObject> object) {
    // The qualifier selects the engine's function, not this one of the same name.
    Engine::Destroy(object);
}

}  // namespace Game::Cameras::Debug
