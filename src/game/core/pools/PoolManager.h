#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/pools/PoolEventProcessor.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

/// One pool: the copies of one template.
struct PoolConfig {
    static void Describe(Engine::TypeBuilder<PoolConfig>& type);

    Engine::Ref<Engine::SceneObject> Prefab;
    int InitialCount = 2;    ///< copies made with the pool
    int MaximumCount = 100;  ///< refills stop here; a take beyond it still succeeds, with a warning
    Engine::List<const Engine::ClassType*> InitableComponents;

    /// The parent of the vacant copies.
    Engine::Ref<Engine::SceneObject> Wrapper() const { return wrapper; }
    int ItemsInUse() const { return itemsInUse; }
    int VacantCount() const { return vacant.Count(); }

private:
    friend class PoolManager;

    Engine::Ref<Engine::SceneObject> wrapper;
    int itemsInUse = 0;
    Engine::List<Engine::Ref<Engine::SceneObject>> vacant;
};

/// An argument that is a scene object, or any component on it.
struct ObjectOrComponent {
    ObjectOrComponent(Engine::Ref<Engine::SceneObject> object) : Object(object) {}
    ObjectOrComponent(Engine::SceneObject& object) : Object(object) {}
    ObjectOrComponent(const Engine::Component& component) : Object(component.GetObject()) {}
    ObjectOrComponent(const Engine::Component* component) : Object(component ? &component->GetObject() : nullptr) {}

    template <std::derived_from<Engine::Component> T>
    ObjectOrComponent(const Engine::Ref<T>& component) : ObjectOrComponent(component.Get()) {}

    Engine::Ref<Engine::SceneObject> Object;
};

/// Lends out copies of templates, so that they need not be made and destroyed in play. A pool is known by its
/// template's name, is made at first use, and lasts as long as the scene.
///
///     Ref<Explosion> blast = PoolManager::Instance()->GetFromPool(ExplosionPrefab, position);
///     PoolManager::Instance()->ReturnToPoolWithDelay(blast, 3.0f);
///
/// Components that implement `IInitable` hear of every take and return. A pool that runs empty is refilled in the
/// background, one copy at a time.
class PoolManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PoolManager>& type);

    /// Throws when there is none.
    static Engine::Ref<PoolManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    bool IsDebug = false;                                       ///< reports the taken copies every 10 s
    Engine::List<Engine::Ref<Engine::SceneObject>> DebugArray;  ///< those of the last report
    int TotalItemsCount = 0;                                    ///< copies made, over all pools
    int ItemInUseCount = 0;                                     ///< copies taken and not yet returned

    /// Makes the template's pool, unless one of that name exists.
    void InitPoolingPrefab(ObjectOrComponent prefab, int initialCount = 2);

    /// An active copy at the top of the scene.
    Engine::Ref<Engine::SceneObject> GetFromPool(Engine::Ref<Engine::SceneObject> prefab, Engine::Vector3 position = {},
                                                 Engine::Quaternion rotation = {});

    /// The copy's component of the class that the template was given as.
    template <std::derived_from<Engine::Component> T>
    Engine::Ref<T> GetFromPool(const Engine::Ref<T>& prefab, Engine::Vector3 position = {},
                               Engine::Quaternion rotation = {}) {
        return GetFromPool<T>(Engine::Ref<Engine::SceneObject>(prefab->GetObject()), position, rotation);
    }

    template <class T>
    Engine::Ref<T> GetFromPool(Engine::Ref<Engine::SceneObject> prefab, Engine::Vector3 position = {},
                               Engine::Quaternion rotation = {}) {
        return GetFromPool(prefab, position, rotation)->template Find<T>();
    }

    /// The same take from a pool that must exist already.
    Engine::Ref<Engine::SceneObject> GetFromPoolNotInitable(const std::string& poolName, Engine::Vector3 position = {},
                                                            Engine::Quaternion rotation = {});

    template <class T>
    Engine::Ref<T> GetFromPoolNotInitable(const std::string& poolName, Engine::Vector3 position = {},
                                          Engine::Quaternion rotation = {}) {
        return GetFromPoolNotInitable(poolName, position, rotation)->template Find<T>();
    }

    /// False for an object that is not the pools'. A copy that is back already, or on its way, is left alone.
    bool ReturnToPool(ObjectOrComponent copy);

    /// After a wait in scaled time, it ends whichever use the copy is in by then. False unless the copy is taken.
    bool ReturnToPoolWithDelay(ObjectOrComponent copy, float seconds);

    /// Has a method of the owner, or a lambda, called once with the copy just before it next goes back.
    /// False unless the copy is taken.
    template <class Owner, class Function>
    bool AddBeforeReturnEvent(ObjectOrComponent copy, Owner* owner, Function callback) {
        PoolEvent event{owner, Engine::FunctionKey::Of(callback)};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            event.Call = std::bind_front(callback, owner);
        } else {
            event.Call = std::move(callback);
        }
        return AddBeforeReturnEvent(copy, std::move(event));
    }

    /// The template of a taken copy; none for any other object.
    Engine::Ref<Engine::SceneObject> PrefabOf(ObjectOrComponent copy) const;

    /// Null when there is no such pool.
    PoolConfig* GetConfig(const Engine::SceneObject& prefab) { return GetConfig(prefab.Name()); }
    PoolConfig* GetConfig(const std::string& poolName);

    /// Fills the array with the `T`s of taken copies, oldest take first, as far as it reaches. Answers how many.
    template <class T>
    int GetItemInUse(std::span<Engine::Ref<T>> found) const {
        std::size_t count = 0;
        for (auto copy = activeItems.begin(); copy != activeItems.end() && count < found.size(); ++copy) {
            if (const Engine::Ref<T> component = *copy ? (*copy)->template Find<T>() : nullptr) {
                found[count++] = component;
            }
        }
        return static_cast<int>(count);
    }

    /// The `T`s of all taken copies, oldest take first.
    template <class T>
    std::vector<Engine::Ref<T>> AllItemsInUse() const {
        std::vector<Engine::Ref<T>> found(64);
        int count = GetItemInUse<T>(found);
        while (count == static_cast<int>(found.size())) {
            found.resize(found.size() * 2);
            count = GetItemInUse<T>(found);
        }
        found.resize(static_cast<std::size_t>(count));
        return found;
    }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    enum class CopyState { Vacant, Taken, Returning };

    /// Made with its copy and kept, so that taking and returning allocate nothing.
    struct CopyRecord {
        PoolConfig* Pool = nullptr;
        CopyState State = CopyState::Vacant;
        float TakenAt = 0.0f;  ///< seconds since the scene was loaded
    };

    struct PoolFillRequest {
        PoolConfig* Config = nullptr;
        int ToFillCount = 0;
    };

    bool AddBeforeReturnEvent(ObjectOrComponent copy, PoolEvent event);
    const CopyRecord* RecordOfTaken(Engine::Ref<Engine::SceneObject> copy) const;
    Engine::SceneObject& TakeVacant(PoolConfig& pool);
    void MakeCopy(PoolConfig& pool);
    void Shelve(Engine::SceneObject& copy, PoolConfig& pool);
    int CompleteRequest(PoolConfig& pool);
    void ServeFillRequest();
    void ReportTakenCopies();
    Engine::Routine ReturnLater(Engine::Ref<Engine::SceneObject> copy, float seconds);

    static inline Engine::Ref<PoolManager> instance;

    std::unordered_map<std::string, PoolConfig> poolConfigsByName;
    std::unordered_map<Engine::ObjectId, CopyRecord> copies;
    Engine::List<Engine::Ref<Engine::SceneObject>> activeItems;
    Engine::List<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc;
    SlowUpdateProc autoFillUpdateProc;
};

}  // namespace Game
