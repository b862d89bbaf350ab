#pragma once

#include <array>
#include <memory>
#include <unordered_set>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "engine/scene/runtime/HookList.h"

namespace Engine {

/// Owns every scene object, and takes objects and components through creation, activation and destruction.
///
/// All objects hang under unseen anchors: one for each scene, one for keep-alive objects and one, never active, for
/// templates. So scenes switch on, are ordered and are destroyed just as objects are.
class Lifecycle final : public System {
public:
    Lifecycle();

    SceneObject& WorldAnchor() const { return *worldAnchor; }
    SceneObject& KeepAliveAnchor() const { return *keepAliveAnchor; }
    SceneObject& TemplateAnchor() const { return *templateAnchor; }
    static SceneObject& AnchorOf(const SceneObject& object);

    /// A scene's anchor, switched off.
    SceneObject& MakeSceneAnchor(std::string name);
    SceneObject& MakeObject(std::string name, Transform& parent, bool isSwitchedOn);

    /// Puts a component on the object without running any hook.
    static Component& Attach(SceneObject& object, const ClassType& type);

    /// Each runs the hooks that bring its argument into line with the switches.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    /// The classes of which a component has been through its creation.
    const std::unordered_set<const ClassType*>& CreatedClasses() const { return createdClasses; }

    void NoteMoved(const Transform& top);

    /// `Hook::PhysicsStep`, `Frame` or `AfterFrame`, after any starts that are due.
    void RunPass(Hook hook);
    /// While it rests, a running component's step, frame and after-frame hooks are not called: for work that has
    /// nothing to do for a while. It stops resting when it stops running.
    void SetResting(Component& component, bool isResting);
    /// How many running components a pass of `Hook::PhysicsStep`, `Frame` or `AfterFrame` calls.
    int HookedCount(Hook hook) const { return hookLists.at(static_cast<std::size_t>(hook)).RunningCount(); }

    /// Takes a scene object or a component.
    void DestroyLater(Ref<Object> doomed, float seconds);
    void DestroyDue();
    void DestroyNow(List<Ref<Object>> doomed);

    /// Empties the scenes, then the keep-alive objects that they may still use, then the templates.
    void DestroyEverything();

private:
    struct Doom {
        Ref<Object> Target;
        double DueTime = 0.0;
    };

    struct Waiting {
        Ref<Component> Target;
        int Priority = 0;
        int Sequence = 0;
    };

    SceneObject& Adopt(std::string name);
    void MarkActive(SceneObject& object, bool isActive);
    void SetRunning(Component& component, bool isRunning);
    bool RunDestroyHooks(Object& doomed);
    bool RunDestroyHook(Component& component);
    void Free(SceneObject& object);
    static void Free(Component& component);

    List<std::unique_ptr<SceneObject>> objectsBySlot;
    std::array<HookList, 4> hookLists;
    List<Waiting> waiting;  ///< a stack, since one activation may cause another
    List<Doom> dooms;
    std::unordered_set<const ClassType*> createdClasses;
    SceneObject* worldAnchor;
    SceneObject* keepAliveAnchor;
    SceneObject* templateAnchor;
};

}  // namespace Engine
