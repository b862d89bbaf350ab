#pragma once

#include <string_view>
#include <unordered_set>

#include "engine/scene/Component.h"

namespace Engine {

/// The running components that override one hook, by priority and then in hierarchy order.
/// Changes are only noted, and worked in before the next pass, so a pass may cause any of them.
class HookList {
public:
    HookList(Hook hook, void (Component::*method)(), std::string_view name) : hook(hook), method(method), name(name) {}

    /// The component has begun to run, has stopped, or has moved in the hierarchy.
    void NoteChange(Component& component);
    /// A resting component is not called, though it runs, until it stops resting or stops running.
    void SetResting(Component& component, bool isResting);

    void RunPass();
    bool HasArrivals() const { return !arrivals.empty(); }
    /// Those that the next pass calls, arrivals included.
    int RunningCount() const;

private:
    static bool RunsBefore(const Ref<Component>& first, const Ref<Component>& second);

    bool IsWanted(const Component& component) const;
    bool IsResting(const Component& component) const;
    bool KeepsPlace(const Ref<Component>& entry);
    void Tidy();

    Hook hook;
    void (Component::*method)();
    std::string_view name;
    List<Ref<Component>> entries;
    List<Ref<Component>> arrivals;
    bool hasLeavers = false;
    std::unordered_set<ObjectId> resting;
};

}  // namespace Engine
