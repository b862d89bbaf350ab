/*
 * Creates scene objects, searches the loaded scenes for them, and changes their layer, switch and
 * components. Whatever may run hooks is left to `Lifecycle`: `SetActive` and `Add` change the
 * object first and then call `Refresh`, while `Destroy` only hands over a request for later. The
 * searches rest on `VisitScenes` and `VisitSubtree`, where a callback's false answer cuts off one
 * branch. Each object hangs below an unseen anchor, which tells its scene's name and whether it is
 * a template.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Destructions.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "engine/scene/runtime/SceneDirector.h"

namespace Engine {

namespace {

template <class Test>
List<Ref<SceneObject>> FindActive(Test test, std::size_t most) {
    List<Ref<SceneObject>> found;
    VisitScenes([&](SceneObject& object) {
        // An inactive object cannot have active ones below it, so the false answer skips its whole
        // branch. Once `most` objects are found, the rest of the walk also gets false, without
        // `test` being called: with `most` at 1 nothing is tested after the first match.
        const bool isSearched = object.IsActive() && found.size() < most;
        if (isSearched && test(object)) {
            found.push_back(object);
        }
        return isSearched;
    });
    return found;
}

template <class Test>
Ref<SceneObject> FindFirstActive(Test test) {
    const List<Ref<SceneObject>> found = FindActive(test, 1);
    return found.empty() ? nullptr : found.front();
}

template <class... Argument>
bool CallOnEach(const SceneObject& object, std::string_view method, const Argument&... argument) {
    bool wasHeard = false;
    // The count is fixed before the first call, so components that a called method adds are left
    // out.
    for (int index = 0, count = object.ComponentCount(); index < count; ++index) {
        Component& component = object.ComponentAt(index);
        // The number of arguments is part of the search. `wasHeard` is set before the call, so a
        // method that throws still counts as heard.
        if (component.Class().FindMethod(method, sizeof...(Argument))) {
            wasHeard = true;
            Hooks::Guard(component, method, [&] { CallByName(component, method, argument...); });
        }
    }
    return wasHeard;
}

}  // namespace

REGISTER_CLASS(SceneObject);

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("name", &SceneObject::Name);
    type.Property("path", &SceneObject::Path);
    type.Property("tag", &SceneObject::Tag);
    type.Property("layer", &SceneObject::Layer, &SceneObject::SetLayer);
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    type.Property("switchedOn", &SceneObject::IsSwitchedOn);
    type.Property("transform", [](const SceneObject& self) { return Ref<Transform>(self.GetTransform()); });
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    home = this;
    // The transform is attached before any other component can be. That makes it component 0, and
    // the destructor, which takes from the end, frees it last.
    transform = &static_cast<Transform&>(Lifecycle::Attach(*this, TypeOf<Transform>()));
}

SceneObject::~SceneObject() {
    CountDestroyedSceneObject();
    // Last added, first freed: a destructor can still use the transform.
    while (!components.empty()) {
        components.TakeLast();
    }
}

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    return SystemOf<Lifecycle>().MakeObject(std::move(name), SystemOf<SceneDirector>().ParentOrActiveScene(parent),
                                            true);
}

Ref<SceneObject> SceneObject::FindByPath(std::string_view path) {
    return FindFirstActive([&](const SceneObject& object) { return object.PathEndsWith(path); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FindFirstActive([&](const SceneObject& object) { return object.HasTag(tag); });
}

List<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object.HasTag(tag); }, SIZE_MAX);
}

std::string SceneObject::Path() const {
    const Ref<Transform> parent = transform->Parent();
    return parent ? fmt::format("{}/{}", parent->GetObject().Path(), name) : name;
}

// Compares whole names from the end upwards. For "Canvas/Game" this object must be named "Game",
// and its parent is then asked about "Canvas". A leading slash ties the path to the top: "/UI"
// leaves slash at 0, which matches an object "UI" that has no parent.
bool SceneObject::PathEndsWith(std::string_view tail) const {
    const std::size_t slash = tail.rfind('/');
    if (slash == std::string_view::npos) {
        return name == tail;
    }
    const Ref<Transform> parent = transform->Parent();
    return name == tail.substr(slash + 1) &&
           (parent ? parent->GetObject().PathEndsWith(tail.substr(0, slash)) : slash == 0);
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::Count) {
        throw Error("there is no layer {}", newLayer);
    }
    // `exchange` gives back the old layer, so observers are told only of a real change.
    if (std::exchange(layer, newLayer) != newLayer) {
        transform->Tell(&TransformObserver::OnLayerChanged);
    }
}

void SceneObject::SetLayerOfAll(int newLayer) {
    // The callback always answers true, so inactive objects get the layer too.
    VisitSubtree(*this, [&](SceneObject& object) {
        object.SetLayer(newLayer);
        return true;
    });
}

void SceneObject::SetActive(bool switchedOn) {
    // Setting the same value again does no work, and an object already being destroyed can no
    // longer be switched.
    if (switchedOn != isSwitchedOn && !isBeingDestroyed) {
        isSwitchedOn = switchedOn;
        SystemOf<Lifecycle>().Refresh(*this);
    }
}

void SceneObject::KeepAlive() {
    transform->SetParent(SystemOf<Lifecycle>().KeepAliveAnchor().GetTransform());
}

bool SceneObject::IsTemplate() const {
    return &Lifecycle::AnchorOf(*this) == &SystemOf<Lifecycle>().TemplateAnchor();
}

const std::string& SceneObject::SceneName() const {
    // A scene's anchor bears the name of the scene.
    return Lifecycle::AnchorOf(*this).Name();
}

Component& SceneObject::Add(const ClassType& type, const std::function<void(Component&)>& configure) {
    // The constructor has already given the object its one transform, so a second is refused along
    // with classes that are not components.
    if (!type.IsA(TypeOf<Component>()) || &type == &TypeOf<Transform>()) {
        throw Error("a {} cannot be added to an object", type.Name);
    }
    const std::uint16_t heardBefore = heardHooks;
    Component& component = Lifecycle::Attach(*this, type);
    // `Attach` may widen the set of hooks that this object hears. The news goes to the whole
    // subtree, not just this object, and is spared when the set stays the same.
    if (heardHooks != heardBefore) {
        transform->TellSubtree(&TransformObserver::OnHearingChanged);
    }
    if (configure) {
        configure(component);
    }
    // `Refresh` comes after `configure`, so the hooks it runs find the fields already set.
    SystemOf<Lifecycle>().Refresh(component);
    return component;
}

bool SceneObject::CallOnComponents(std::string_view method) {
    return CallOnEach(*this, method);
}

bool SceneObject::CallOnComponents(std::string_view method, const Json& argument) {
    return CallOnEach(*this, method, argument);
}

void Destroy(Ref<SceneObject> object, float afterSeconds) {
    // A null reference skips this test and is passed on to `DestroyLater`.
    if (object && object->IsTemplate()) {
        throw Error("the template {} cannot be destroyed", object->Path());
    }
    SystemOf<Lifecycle>().DestroyLater(object, afterSeconds);
}

void Destroy(Ref<Component> component, float afterSeconds) {
    if (component.Is<Transform>()) {
        throw Error("{} goes only with its object", component->Whereabouts());
    }
    SystemOf<Lifecycle>().DestroyLater(component, afterSeconds);
}

// Visits a parent before its children, and the children in their order. A false answer ends only
// this branch; siblings of `top` are still visited by the caller's loop.
void VisitSubtree(SceneObject& top, const std::function<bool(SceneObject&)>& visit) {
    if (!visit(top)) {
        return;
    }
    for (int index = 0; index < top.GetTransform().ChildCount(); ++index) {
        VisitSubtree(top.GetTransform().Child(index).GetObject(), visit);
    }
}

// The children of the world anchor are the scenes' anchors, so the visits begin one level further
// down and `visit` never receives an anchor. No answer stops the walk as a whole, which is why
// `FindActive` checks its limit at each object.
void VisitScenes(const std::function<bool(SceneObject&)>& visit) {
    const Transform& world = SystemOf<Lifecycle>().WorldAnchor().GetTransform();
    for (int sceneIndex = 0; sceneIndex < world.ChildCount(); ++sceneIndex) {
        const Transform& scene = world.Child(sceneIndex);
        for (int index = 0; index < scene.ChildCount(); ++index) {
            VisitSubtree(scene.Child(index).GetObject(), visit);
        }
    }
}

}  // namespace Engine
