/*
 * Keeps the components that one hook calls in a sorted list and calls them pass by pass. A
 * component's ListedHooks bit says that it is in entries or arrivals, so it is not listed twice.
 * Starting, stopping, resting and moving only add an arrival or raise hasLeavers. Tidy works both
 * in at the start of the next pass, so entries stays still while hooks run.
 */
#include "engine/scene/runtime/HookList.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// The component must be on its own object's list, since the loop has no other end.
int IndexOnObject(const Component& component) {
    int index = 0;
    while (&component.GetObject().ComponentAt(index) != &component) {
        ++index;
    }
    return index;
}

}  // namespace

void HookList::NoteChange(Component& component) {
    if (!component.life.IsRunning && !resting.empty()) {
        resting.erase(component.Id());
    }
    if (component.life.ListedHooks & BitOf(hook)) {
        hasLeavers = true;
    } else if (IsWanted(component)) {
        component.life.ListedHooks |= BitOf(hook);
        arrivals.push_back(component);
    }
}

void HookList::SetResting(Component& component, bool isResting) {
    if (isResting && component.life.IsRunning) {
        resting.insert(component.Id());
    } else {
        resting.erase(component.Id());
    }
    NoteChange(component);
}

void HookList::RunPass() {
    Tidy();
    const bool isStart = hook == Hook::Start;
    // Thousands of components lie scattered in memory: each is asked for while an earlier one runs.
    constexpr int Ahead = 4;
    const int count = entries.Count();
    for (int index = 0; index < count; ++index) {
        if (index + Ahead < count) {
            entries[index + Ahead].Prefetch();
        }
        Component* component = entries[index].Get();
        // A start pass takes those not yet started and any other pass those that are, so OnFrame
        // cannot come before OnStart. IsRunning is asked here because an earlier hook of this pass
        // may have stopped the component.
        if (component && component->life.IsRunning && component->life.IsStarted != isStart) {
            component->life.IsStarted = true;
            Hooks::Guard(*component, name, [&] { (component->*method)(); });
        }
    }
    // Whatever a start pass called is spent, so the next Tidy has to take it out.
    hasLeavers = hasLeavers || isStart;
}

int HookList::RunningCount() const {
    const auto isCalled = [&](const Ref<Component>& entry) { return entry && IsWanted(*entry); };
    return static_cast<int>(std::ranges::count_if(entries, isCalled) + std::ranges::count_if(arrivals, isCalled));
}

bool HookList::RunsBefore(const Ref<Component>& first, const Ref<Component>& second) {
    if (first->life.Priority != second->life.Priority) {
        return first->life.Priority < second->life.Priority;
    }
    if (&first->GetObject() == &second->GetObject()) {
        return IndexOnObject(*first) < IndexOnObject(*second);
    }
    return first->GetTransform().ComesBefore(second->GetTransform());
}

bool HookList::IsWanted(const Component& component) const {
    const bool isSpent = hook == Hook::Start && component.life.IsStarted;
    return component.life.IsRunning && (component.life.OverriddenHooks & BitOf(hook)) && !isSpent &&
           !IsResting(component);
}

bool HookList::IsResting(const Component& component) const {
    return !resting.empty() && resting.contains(component.Id());
}

// Moves a live entry that is unwanted or misplaced over to arrivals, where Tidy sorts it in again
// or unlists it.
bool HookList::KeepsPlace(const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) {
        return false;
    }
    if (IsWanted(*component) && !(component->life.MisplacedHooks & BitOf(hook))) {
        return true;
    }
    arrivals.push_back(entry);
    return false;
}

void HookList::Tidy() {
    // Misplaced entries must leave first, since the binary search below needs a sorted list. With
    // priorities 0 and 10 left, an arrival of 5 goes between them.
    if (std::exchange(hasLeavers, false)) {
        entries.RemoveIf([this](const Ref<Component>& entry) { return !KeepsPlace(entry); });
    }
    for (const Ref<Component>& arrival : arrivals) {
        if (!arrival) {
            continue;
        }
        arrival->life.MisplacedHooks &= ~BitOf(hook);
        if (IsWanted(*arrival)) {
            entries.insert(std::ranges::upper_bound(entries, arrival, &RunsBefore), arrival);
        } else {
            arrival->life.ListedHooks &= ~BitOf(hook);
        }
    }
    arrivals.clear();
}

}  // namespace Engine
