/*
 * Holds the scene objects by the slot of their id and moves their components between created,
 * running and destroyed. A switch goes from Refresh of the object through MarkActive to Refresh of
 * each component, then to SetRunning, which tells the hook lists before it calls OnEnable or
 * OnDisable. Destruction collects dooms, runs the destroy hooks of a whole batch, and only then
 * frees memory. Flags change before the hook they belong to, because a hook may call back into
 * this class.
 */
#include "engine/scene/runtime/Lifecycle.h"

#include "engine/base/Time.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/runtime/Scheduler.h"

namespace Engine {

// The lists must stand in the order of the Hook values, which index the array. The world anchor
// must be initialised before the keep-alive anchor, which is made beneath it.
Lifecycle::Lifecycle()
    : System("objects"),
      hookLists{HookList(Hook::Start, &Component::OnStart, "OnStart"),
                HookList(Hook::PhysicsStep, &Component::OnPhysicsStep, "OnPhysicsStep"),
                HookList(Hook::Frame, &Component::OnFrame, "OnFrame"),
                HookList(Hook::AfterFrame, &Component::OnAfterFrame, "OnAfterFrame")},
      worldAnchor(&Adopt("")),
      keepAliveAnchor(&MakeSceneAnchor("KeepAlive")),
      templateAnchor(&Adopt("")) {
    worldAnchor->isAnchor = templateAnchor->isAnchor = true;
    // Set by hand, since Refresh would find the world anchor inactive for want of a parent. The
    // template anchor is left inactive, and so is whatever hangs under it.
    worldAnchor->isActive = keepAliveAnchor->isActive = keepAliveAnchor->isSwitchedOn = true;
}

// A root that is not an anchor itself must have a parent, which is then the anchor.
SceneObject& Lifecycle::AnchorOf(const SceneObject& object) {
    Transform& root = object.GetTransform().Root();
    return (root.GetObject().isAnchor ? root : *root.parent).GetObject();
}

SceneObject& Lifecycle::MakeSceneAnchor(std::string name) {
    SceneObject& anchor = MakeObject(std::move(name), worldAnchor->GetTransform(), false);
    anchor.isAnchor = true;
    return anchor;
}

SceneObject& Lifecycle::MakeObject(std::string name, Transform& parent, bool isSwitchedOn) {
    SceneObject& object = Adopt(std::move(name));
    object.isSwitchedOn = isSwitchedOn;
    // Set directly, without hooks: an object switched on under an inactive parent starts out
    // inactive.
    object.isActive = isSwitchedOn && parent.GetObject().isActive;
    object.GetTransform().AttachTo(parent);
    return object;
}

SceneObject& Lifecycle::Adopt(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    const std::size_t slot = object->Id().Slot;
    // Grows but never shrinks: slot 7 makes a table of 5 into one of 8. The objects themselves do
    // not move, so references to them stay good.
    objectsBySlot.resize(std::max(objectsBySlot.size(), slot + 1));
    return *(objectsBySlot[slot] = std::move(object));
}

Component& Lifecycle::Attach(SceneObject& object, const ClassType& type) {
    if (!type.MakeObject) {
        throw Error("{} is abstract", type.Name);
    }
    Component& component = *object.components.emplace_back(static_cast<Component*>(type.MakeObject().release()));
    component.home = &object;
    // The transform has to be the first component; MarkActive also counts on this when it starts
    // at index 1.
    component.transformOfHome = static_cast<Transform*>(object.components.front().get());
    component.classOfThis = &type;
    component.life.Priority = type.Description().Priority;
    component.life.OverriddenHooks = Hooks::OverriddenBy(component);
    // A component without OnStart counts as started at once, or the other passes would skip it for
    // good.
    component.life.IsStarted = !(component.life.OverriddenHooks & BitOf(Hook::Start));
    object.heardHooks |= component.life.OverriddenHooks;
    return component;
}

void Lifecycle::Refresh(SceneObject& object) {
    const Transform* parent = object.GetTransform().parent;
    const bool isActive = object.isSwitchedOn && parent && parent->GetObject().isActive;
    if (isActive == object.isActive) {
        return;
    }
    // Every flag is set before any hook runs, so that each hook sees the whole subtree in its new state.
    const int first = waiting.Count();
    MarkActive(object, isActive);
    if (isActive) {
        // Sequence breaks ties, as std::sort does not keep equal elements in order. Priorities 0,
        // 5, 0 in marking order run as first, third, second. Switching off keeps the marking
        // order, parents before children.
        std::sort(waiting.begin() + first, waiting.end(), [](const Waiting& left, const Waiting& right) {
            return std::pair(left.Priority, left.Sequence) < std::pair(right.Priority, right.Sequence);
        });
    }
    // Goes by index up to a fixed end, because a hook may cause another Refresh, which pushes its
    // own share on top, perhaps moving the storage, and cuts it off again.
    for (int index = first, end = waiting.Count(); index < end; ++index) {
        if (Component* component = waiting[index].Target.Get()) {
            // Reads the flags afresh, so a component whose object an earlier hook has switched off
            // again is not enabled.
            Refresh(*component);
        }
    }
    waiting.resize(first);
}

void Lifecycle::MarkActive(SceneObject& object, bool isActive) {
    object.isActive = isActive;
    object.activationCount += isActive ? 1 : 0;
    for (int index = 1; index < object.components.Count(); ++index) {
        Component& component = *object.components[index];
        component.StopAllRoutines();
        waiting.push_back({component, component.life.Priority, waiting.Count()});
    }
    for (Transform* child : object.GetTransform().children) {
        // A child that is switched off is inactive already and stays so, with all beneath it.
        if (child->GetObject().isSwitchedOn) {
            MarkActive(child->GetObject(), isActive);
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.life;
    if (component.GetObject().isActive && !life.IsCreated && !life.IsDestroyed) {
        // Set before the hook, so that a Refresh from within OnCreate does not create it twice. A
        // disabled component is created too, but does not run.
        life.IsCreated = true;
        createdClasses.insert(&component.Class());
        Hooks::Guard(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have disabled the component or switched its
    // object off.
    SetRunning(component, life.IsCreated && life.IsEnabled && !life.IsDestroyed && component.GetObject().isActive);
}

void Lifecycle::SetRunning(Component& component, bool isRunning) {
    if (component.life.IsRunning == isRunning) {
        return;
    }
    component.life.IsRunning = isRunning;
    for (HookList& list : hookLists) {
        list.NoteChange(component);
    }
    if (isRunning) {
        Hooks::Guard(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Hooks::Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::NoteMoved(const Transform& top) {
    for (const std::unique_ptr<Component>& component : top.GetObject().components) {
        if (component->life.ListedHooks != 0) {
            // Marks each listed place as out of date, so that the next Tidy takes the component
            // out and sorts it in anew. Descendants follow, since their place in the hierarchy
            // depends on the top.
            component->life.MisplacedHooks = component->life.ListedHooks;
            for (HookList& list : hookLists) {
                list.NoteChange(*component);
            }
        }
    }
    for (const Transform* child : top.children) {
        NoteMoved(*child);
    }
}

void Lifecycle::SetResting(Component& component, bool isResting) {
    // Start is left out, so a resting component still gets its OnStart.
    for (const Hook hook : {Hook::PhysicsStep, Hook::Frame, Hook::AfterFrame}) {
        hookLists.at(static_cast<std::size_t>(hook)).SetResting(component, isResting);
    }
}

void Lifecycle::RunPass(Hook hook) {
    HookList& starts = hookLists[static_cast<std::size_t>(Hook::Start)];
    // An OnStart may bring in components with starts of their own; these run before the pass too.
    do {
        starts.RunPass();
    } while (starts.HasArrivals());
    hookLists.at(static_cast<std::size_t>(hook)).RunPass();
}

void Lifecycle::DestroyLater(Ref<Object> doomed, float seconds) {
    dooms.push_back({doomed, seconds > 0.0f ? Time::ExactNow() + seconds : 0.0});
}

void Lifecycle::DestroyDue() {
    // Destroy hooks may doom further objects, which go in the same frame.
    const auto isDue = [](const Doom& doom) { return doom.DueTime <= Time::ExactNow() || !doom.Target; };
    while (std::ranges::any_of(dooms, isDue)) {
        List<Ref<Object>> due;
        for (const Doom& doom : dooms) {
            if (isDue(doom)) {
                due.push_back(doom.Target);
            }
        }
        // Taken off the list before any hook runs, since hooks may add dooms. Targets that are
        // already gone count as due and are dropped here.
        dooms.RemoveIf(isDue);
        DestroyNow(std::move(due));
    }
}

void Lifecycle::DestroyNow(List<Ref<Object>> doomed) {
    doomed.RemoveIf([](const Ref<Object>& target) { return !target; });
    for (const Ref<Object>& target : doomed) {
        if (const Ref<SceneObject> object = target.As<SceneObject>()) {
            object->SetActive(false);
            object->isBeingDestroyed = true;
        }
    }
    // A hook may put more things under a doomed object; they get their hooks too before anything is freed.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (const Ref<Object>& target : doomed) {
            // The call stands first so that it is made for every target; the other way round, ||
            // would skip it after the first success.
            ranAny = RunDestroyHooks(*target) || ranAny;
        }
    }
    // Ended routines go while the objects that their variables may refer to still exist.
    SystemOf<Scheduler>().DropEndedRoutines();
    for (const Ref<Object>& target : doomed) {
        // Asked again, because a target that lay under another doomed object has been freed along
        // with it.
        if (const Ref<SceneObject> object = target.As<SceneObject>()) {
            object->GetTransform().Detach();
            Free(*object);
        } else if (target) {
            Free(*target.As<Component>());
        }
    }
}

void Lifecycle::DestroyEverything() {
    List<Ref<Transform>> anchors = worldAnchor->GetTransform().Children();
    // Children KeepAlive, A, B become B, A, KeepAlive. All anchors are switched off before the
    // first destroy hook, and the anchors themselves are not doomed.
    std::ranges::reverse(anchors);
    anchors.push_back(templateAnchor->GetTransform());
    for (const Ref<Transform>& anchor : anchors) {
        anchor->GetObject().SetActive(false);
    }
    List<Ref<Object>> doomed;
    for (const Ref<Transform>& anchor : anchors) {
        for (const Transform* top : anchor->children) {
            doomed.push_back(top->GetObject());
        }
    }
    DestroyNow(std::move(doomed));
}

bool Lifecycle::RunDestroyHooks(Object& doomed) {
    auto* object = dynamic_cast<SceneObject*>(&doomed);
    if (!object) {
        return RunDestroyHook(static_cast<Component&>(doomed));
    }
    bool ranAny = false;
    for (const Ref<Component>& component : object->FindAllInChildren<Component>(Inactive::Include)) {
        // An earlier hook may have moved it to safety.
        if (component && component->GetTransform().IsInside(object->GetTransform())) {
            ranAny = RunDestroyHook(*component) || ranAny;
        }
    }
    return ranAny;
}

bool Lifecycle::RunDestroyHook(Component& component) {
    // Makes the hook run once at most, however many rounds or overlapping dooms reach the
    // component.
    if (std::exchange(component.life.IsDestroyed, true)) {
        return false;
    }
    SetRunning(component, false);
    if (component.life.IsCreated) {
        Hooks::Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // Comes after the hook, which may have started a routine.
    component.StopAllRoutines();
    return component.life.IsCreated;
}

void Lifecycle::Free(SceneObject& object) {
    auto& children = object.GetTransform().children;
    while (!children.empty()) {
        Free(children.TakeLast()->GetObject());
    }
    objectsBySlot[object.Id().Slot].reset();
}

void Lifecycle::Free(Component& component) {
    List<std::unique_ptr<Component>>& components = component.GetObject().components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held until the list is in order again, so that the destructor runs after the erase.
    const std::unique_ptr<Component> leaving = std::move(*place);
    components.erase(place);
}

}  // namespace Engine
