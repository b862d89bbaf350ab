/*
 * Reuses copies of prefabs, with one pool for each prefab name. A take removes a vacant copy from
 * its pool, places and activates it, then calls Init; a return runs the callbacks, deactivates the
 * copy, calls DeInit and shelves it again. The record kept under a copy's id holds its pool and
 * state, and decides whether a return or callback is accepted. Two timers driven by physics steps
 * refill drained pools and report taken copies. OnCreate must come before Instance(), which throws
 * instead of searching.
 */
#include "game/core/pools/PoolManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/IInitable.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float DebugReportSeconds = 10.0f;
constexpr float RefillSeconds = 0.6f;
// A refill is spread out: one copy per run of the timer, so three take about 1.8 seconds.
constexpr int CopiesPerRefill = 3;

/// An interface object must not take the canvas's scale with it.
void Reparent(SceneObject& copy, Ref<Transform> parent) {
    copy.GetTransform().SetParent(parent, copy.Find<Widget>() ? Keep::LocalPose : Keep::WorldPose);
}

void CallInitables(SceneObject& copy, const PoolConfig& pool, void (IInitable::*operation)()) {
    for (const ClassType* type : pool.InitableComponents) {
        // The count is read anew at each step, because the called code may change the copy's
        // components.
        for (int index = 0; index < copy.ComponentCount(); ++index) {
            if (Component& component = copy.ComponentAt(index); &component.Class() == type) {
                (dynamic_cast<IInitable&>(component).*operation)();
            }
        }
    }
}

}  // namespace

void PoolConfig::Describe(TypeBuilder<PoolConfig>& type) {
    type.State("Prefab", &PoolConfig::Prefab);
    type.State("InitialCount", &PoolConfig::InitialCount);
    type.State("MaximumCount", &PoolConfig::MaximumCount);
    type.Property("ItemsInUse", &PoolConfig::ItemsInUse);
    type.Property("VacantCount", &PoolConfig::VacantCount);
}

void PoolManager::Describe(TypeBuilder<PoolManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("IsDebug", &PoolManager::IsDebug);
    type.State("DebugArray", &PoolManager::DebugArray);
    type.State("TotalItemsCount", &PoolManager::TotalItemsCount);
    type.State("ItemInUseCount", &PoolManager::ItemInUseCount);
    type.State("poolConfigsByName", &PoolManager::poolConfigsByName);
}
REGISTER_CLASS(PoolManager);

Ref<PoolManager> PoolManager::Instance() {
    if (!instance) {
        throw Error("PoolManager is not initialized");
    }
    return instance;
}

void PoolManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
    slowUpdateProc = {[this] { ReportTakenCopies(); }, DebugReportSeconds};
    autoFillUpdateProc = {[this] { ServeFillRequest(); }, RefillSeconds};
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(ObjectOrComponent prefab, int initialCount) {
    const std::string& name = prefab.Object->Name();
    // The name alone identifies a pool, so pooled prefabs need distinct names. The first call also
    // fixes the initial count, and later ones change nothing.
    if (poolConfigsByName.contains(name)) {
        return;
    }
    // Instantiated objects carry this suffix. The test must stay ahead of the insertion below, or
    // a refused name would leave an empty pool that the next call takes for a finished one.
    if (Text::Contains(name, "(Clone)")) {
        throw Error("Prefab based objects are only allowed");
    }
    // Copy records and fill requests keep pointers to this entry, so it must stay at its address
    // while they exist.
    PoolConfig& pool = poolConfigsByName[name];
    pool.Prefab = prefab.Object;
    pool.InitialCount = initialCount;
    for (const Ref<IInitable>& initable : prefab.Object->FindAll<IInitable>()) {
        pool.InitableComponents.push_back(&initable.As<Component>()->Class());
    }
    pool.wrapper = SceneObject::Create(name + "_Pool", GetTransform());
    pool.wrapper->GetTransform().SetPosition(Vector3::Zero);
    for (int made = 0; made < initialCount; ++made) {
        MakeCopy(pool);
    }
}

Ref<SceneObject> PoolManager::GetFromPool(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab->Name(), position, rotation);
}

Ref<SceneObject> PoolManager::GetFromPoolNotInitable(const std::string& poolName, Vector3 position,
                                                     Quaternion rotation) {
    PoolConfig* pool = GetConfig(poolName);
    if (!pool) {
        throw Error("No such pool named {}", poolName);
    }
    SceneObject& copy = TakeVacant(*pool);
    Reparent(copy, nullptr);
    copy.GetTransform().SetPositionAndRotation(position, rotation);

    // Recorded before activation, because code that runs on enabling or in Init may already return
    // the copy or add a callback, and both are refused for a copy not marked as taken.
    copies[copy.Id()] = {pool, CopyState::Taken, Scenes::SecondsSinceLoad()};
    activeItems.push_back(copy);
    ++pool->itemsInUse;

    copy.SetActive(true);
    CallInitables(copy, *pool, &IInitable::Init);
    ++ItemInUseCount;
    return copy;
}

SceneObject& PoolManager::TakeVacant(PoolConfig& pool) {
    // A user may have destroyed a copy after giving it back.
    while (!pool.vacant.empty() && !pool.vacant.back()) {
        pool.vacant.pop_back();
    }
    // Callers use the result unchecked, so even a full pool makes one more.
    if (pool.vacant.empty() && CompleteRequest(pool) == 0) {
        // With a maximum of 20 and 20 copies in use, CompleteRequest makes none and this line
        // makes the 21st.
        MakeCopy(pool);
    }
    SceneObject& copy = *pool.vacant.TakeLast();
    // Taking the last vacant copy queues a refill, so that later takes can find copies ready.
    if (pool.vacant.empty()) {
        fillRequests.push_back({&pool, CopiesPerRefill});
    }
    return copy;
}

bool PoolManager::ReturnToPool(ObjectOrComponent copy) {
    if (!RecordOfTaken(copy.Object)) {
        // Not taken: a copy already shelved lies under this manager and counts as returned, while
        // a foreign or destroyed object gives false.
        return copy.Object && copy.Object->GetTransform().IsInside(GetTransform());
    }
    SceneObject& object = *copy.Object;
    CopyRecord& record = copies.at(object.Id());
    // A callback or DeInit may return the same copy again. That inner call ends here, so the copy
    // is not shelved twice.
    if (record.State == CopyState::Returning) {
        return true;
    }
    record.State = CopyState::Returning;
    // Callbacks run while the copy is still active and in its place, so they can read its position
    // or detach things from it.
    eventProcessor.InvokeBeforeReturnToPoolEvents(object);
    object.SetActive(false);

    PoolConfig& pool = *record.Pool;
    --pool.itemsInUse;
    // A copy left half returned could never be returned again.
    Hooks::Guard(*this, "DeInit", [&] { CallInitables(object, pool, &IInitable::DeInit); });
    // Set only after DeInit, so that a nested return still meets the Returning state.
    record.State = CopyState::Vacant;
    activeItems.Remove(copy.Object);
    Shelve(object, pool);
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(ObjectOrComponent copy, float seconds) {
    if (!RecordOfTaken(copy.Object)) {
        return false;
    }
    StartRoutine(ReturnLater(copy.Object, seconds));
    return true;
}

Routine PoolManager::ReturnLater(Ref<SceneObject> copy, float seconds) {
    co_await Seconds(seconds);
    // The copy is looked up again after the wait, so one destroyed in the meantime is simply
    // refused.
    ReturnToPool(copy);
}

bool PoolManager::AddBeforeReturnEvent(ObjectOrComponent copy, PoolEvent event) {
    const CopyRecord* record = RecordOfTaken(copy.Object);
    // During a return the callback list is being run and is then cleared, so a late addition would
    // be lost.
    if (!record || record->State == CopyState::Returning) {
        return false;
    }
    eventProcessor.AddBeforeReturnToPoolEvent(*copy.Object, std::move(event));
    return true;
}

Ref<SceneObject> PoolManager::PrefabOf(ObjectOrComponent copy) const {
    const CopyRecord* record = RecordOfTaken(copy.Object);
    // A copy that is being returned still has its prefab here, so callbacks can ask for it. A
    // vacant one gives none.
    return record ? record->Pool->Prefab : nullptr;
}

PoolConfig* PoolManager::GetConfig(const std::string& poolName) {
    // Uses find, because operator[] would create an empty pool for an unknown name.
    const auto found = poolConfigsByName.find(poolName);
    return found == poolConfigsByName.end() ? nullptr : &found->second;
}

const PoolManager::CopyRecord* PoolManager::RecordOfTaken(Ref<SceneObject> copy) const {
    const auto found = copy ? copies.find(copy.Id()) : copies.end();
    // A copy in the Returning state passes too, so callers for whom that matters must check the
    // state themselves.
    return found == copies.end() || found->second.State == CopyState::Vacant ? nullptr : &found->second;
}

void PoolManager::MakeCopy(PoolConfig& pool) {
    SceneObject& copy = Instantiate(*pool.Prefab);
    copy.SetActive(false);
    copies[copy.Id()] = {&pool};
    Shelve(copy, pool);
    ++TotalItemsCount;
}

void PoolManager::Shelve(SceneObject& copy, PoolConfig& pool) {
    pool.vacant.push_back(copy);
    Reparent(copy, pool.wrapper->GetTransform());
    copy.GetTransform().SetPosition(Vector3::Zero);
}

/// Makes one copy unless the pool is full, and answers how many it made.
int PoolManager::CompleteRequest(PoolConfig& pool) {
    if (pool.itemsInUse >= pool.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", pool.Prefab->Name(),
                     pool.MaximumCount);
    }
    // Vacant copies count towards the limit, though not towards the warning. With a maximum of 10,
    // 6 in use and 4 vacant make nothing silently, while 10 in use also log the warning.
    if (pool.itemsInUse + pool.VacantCount() >= pool.MaximumCount) {
        return 0;
    }
    MakeCopy(pool);
    return 1;
}

void PoolManager::ServeFillRequest() {
    if (fillRequests.empty()) {
        return;
    }
    // Making a copy runs its creation code, which may queue requests of its own.
    const int made = CompleteRequest(*fillRequests.front().Config);
    // Each copy made lowers the count, from 3 to 2 and so on, and the request leaves the queue at
    // 0. A full pool makes none, so its request stays.
    fillRequests.front().ToFillCount -= made;
    if (fillRequests.front().ToFillCount <= 0) {
        fillRequests.RemoveAt(0);
    }
}

void PoolManager::ReportTakenCopies() {
    if (!IsDebug) {
        return;
    }
    DebugArray = activeItems;
    // Destroyed copies must go first: RecordOfTaken gives null for them, and the loop uses its
    // result unchecked.
    DebugArray.RemoveIf([](const Ref<SceneObject>& copy) { return !copy; });
    std::string report;
    for (const Ref<SceneObject>& copy : DebugArray) {
        report += fmt::format("{} {}\n", RecordOfTaken(copy)->TakenAt, copy->Name());
    }
    // IsDebug alone still refreshes DebugArray; only the log line needs both switches.
    if (Managers::GameManager::ShowDebugs) {
        Log::Info("{}", report);
    }
}

}  // namespace Game
