#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflection/Describe.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A named thing in a scene or template: a transform and the components on it.
class SceneObject final : public Object, public ComponentSearch {
public:
    using DescribedRoot = SceneObject;
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new object, switched on, under the parent or else at the top of the active scene.
    static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr);

    /// The first active object whose path ends in this name or path, in any loaded scene.
    static Ref<SceneObject> FindByPath(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The names from the top of the scene down to here: "UI/Canvas/Game".
    std::string Path() const;
    bool PathEndsWith(std::string_view tail) const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    /// From 0 to 31; see `Layers`.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfAll(int newLayer);  ///< with everything below

    /// The object's own switch. It is active when it and all objects above it are switched on, in a loaded scene.
    bool IsSwitchedOn() const { return isSwitchedOn; }
    bool IsActive() const { return isActive; }

    /// How often it has become active; lets a disabled component notice that its object was off.
    int ActivationCount() const { return activationCount; }

    /// Runs the creation, enable or disable hooks of the whole subtree before it returns.
    void SetActive(bool switchedOn);

    /// Moves the object to the top of the hierarchy, where it survives scene loads.
    void KeepAlive();
    bool IsTemplate() const;
    const std::string& SceneName() const;

    Transform& GetTransform() const { return *transform; }

    /// On an active object the creation and enable hooks run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    /// Lets `configure` set the component's fields before its hooks run.
    template <class T, class Configure>
    T& Add(Configure configure) {
        return static_cast<T&>(Add(TypeOf<T>(), [&](Component& added) { configure(static_cast<T&>(added)); }));
    }

    Component& Add(const ClassType& type, const std::function<void(Component&)>& configure = {});

    template <class T>
    T& FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// In the order of adding; the first is the transform.
    int ComponentCount() const { return components.Count(); }
    Component& ComponentAt(int index) const { return *components[index]; }

    /// Calls the described method of this name on every component that has one; false when none has.
    bool CallOnComponents(std::string_view method);
    bool CallOnComponents(std::string_view method, const Json& argument);

private:
    friend class Hooks;
    friend class Lifecycle;
    friend class Transform;

    explicit SceneObject(std::string name);

    std::string name;
    std::string tag;
    int layer = 0;
    int activationCount = 0;
    bool isSwitchedOn = true;
    bool isActive = false;
    bool isAnchor = false;  ///< the unseen parent of a scene's top objects
    bool isBeingDestroyed = false;
    std::uint16_t heardHooks = 0;
    Transform* transform = nullptr;
    List<std::unique_ptr<Component>> components;
};

/// Destroys the object and all below it at the end of the frame, after a wait in scaled time if one is given.
void Destroy(Ref<SceneObject> object, float afterSeconds = 0.0f);

/// Takes one component off its object at the end of the frame.
void Destroy(Ref<Component> component, float afterSeconds = 0.0f);

/// Calls `visit` for the object and all below it, depth first. Below an object for which it answers false it is not
/// called. It must not change the hierarchy.
void VisitSubtree(SceneObject& top, const std::function<bool(SceneObject&)>& visit);

/// The same for every loaded scene and the keep-alive objects.
void VisitScenes(const std::function<bool(SceneObject&)>& visit);

}  // namespace Engine
