#pragma once

#include <vector>

#include "game/core/CoreLinks.h"
#include "game/core/containers/DistanceComparer.h"
#include "game/core/pools/PoolManager.h"

namespace Game {

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;

    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// Keeps HUD markers on the pooled `T`s in use that are nearest to the hero and meet a condition.
template <class T>
class SearchProcess final : public ISeachProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;  ///< room made at first; it grows while the pools hold more

    SearchProcess() = default;
    explicit SearchProcess(std::function<bool(T&)> condition) : Condition(std::move(condition)) {}

    int countMarks = 10;
    std::string markType = "Kill";
    std::function<bool(T&)> Condition = [](T&) { return true; };

    void Initialize() override {
        const auto& addMark = CoreLinks::Get().AddTargetMark;
        while (addMark && containersMarks.Count() < countMarks) {
            containersMarks.push_back(addMark(markType));
        }
    }

    void Processing() override {
        const int foundCount = FindAllInUse();
        const auto first = m_Founded.begin();
        const auto last = first + foundCount;
        if (const Engine::Ref<Engine::Transform> hero = CoreLinks::Hero()) {
            std::sort(first, last, DistanceComparer<T>{hero->Position()});
        }
        auto next = first;
        for (const std::unique_ptr<TargetMark>& mark : containersMarks) {
            next = std::find_if(next, last, [this](const Engine::Ref<T>& found) { return Condition(*found); });
            mark->SetTarget(next == last ? nullptr : &(*next++)->GetTransform());
        }
    }

    void Release() override { containersMarks.clear(); }

private:
    /// Every taken copy counts, however many the city holds: the nearest may be the newest, and a search that
    /// stopped at the oldest few hundred would mark nothing while a car stands at the hero's side.
    int FindAllInUse() {
        const PoolManager& pools = *PoolManager::Instance();
        int found = pools.GetItemInUse<T>(m_Founded);
        while (found == static_cast<int>(m_Founded.size())) {
            m_Founded.resize(m_Founded.size() * 2);
            found = pools.GetItemInUse<T>(m_Founded);
        }
        return found;
    }

    std::vector<Engine::Ref<T>> m_Founded = std::vector<Engine::Ref<T>>(C_ARRAY_SIZE);
    Engine::List<std::unique_ptr<TargetMark>> containersMarks;
};

/// Runs a search every 0.3 s, from `Init` until it is destroyed.
class SearchProcessing final : public Engine::Component {
public:
    std::unique_ptr<ISeachProcess> process;

    void Init();

protected:
    void OnPhysicsStep() override { updateProcess.ProceedOnFixedUpdate(); }
    void OnDestroy() override;

private:
    SlowUpdateProc updateProcess;
    bool isInit = false;
};

}  // namespace Game
