/*
 * Declares the cool-down clock, the component that keeps an actor's skills by ID, and a list of
 * skill templates. `AddSkill` hands back the same shared skill that the component updates, so a
 * caller can connect to its signals or change its times directly. A skill does not run by itself:
 * it counts down only when `UpdateTimeCoolDown` is called.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "kit/actor/BaseComponent.h"

namespace Pellum::Framework {

class ISkill {
public:
    virtual ~ISkill() = default;

    Engine::Signal<float> OnCoolDown;  ///< with the seconds left, which the last call may give as negative
    Engine::Signal<> OnCoolDownComplete;

    virtual bool IsBusy() const = 0;
    virtual float CurrentTimeCoolDown() const = 0;
    virtual void SetCurrentTimeCoolDown(float seconds) = 0;
    virtual float MaxTimeCoolDown() const = 0;
    virtual void SetMaxTimeCoolDown(float seconds) = 0;
    virtual void UpdateTimeCoolDown(float elapsed) = 0;
    virtual void CastSkill() = 0;
};

/// A cool-down clock. A new skill is busy.
class Skill final : public ISkill {
public:
    Skill(float currentTimeCoolDown, float maxTimeCoolDown)
        : currentTimeCoolDown(currentTimeCoolDown), maxTimeCoolDown(maxTimeCoolDown) {}

    bool IsBusy() const override { return isBusy; }
    float CurrentTimeCoolDown() const override { return currentTimeCoolDown; }
    // Changes the clock alone: an idle skill stays idle, and the next cast overwrites the time.
    void SetCurrentTimeCoolDown(float seconds) override { currentTimeCoolDown = seconds; }
    float MaxTimeCoolDown() const override { return maxTimeCoolDown; }
    // Takes effect at the next cast; a cool-down under way keeps its time.
    void SetMaxTimeCoolDown(float seconds) override { maxTimeCoolDown = seconds; }
    void UpdateTimeCoolDown(float elapsed) override;
    void CastSkill() override;

private:
    // Starts true, so that even a skill added with no time left reports its completion, at its
    // first update.
    bool isBusy = true;
    float currentTimeCoolDown;
    float maxTimeCoolDown;
};

class SkillComponent final : public BaseComponent, public ISkillComponent, public IUpdate {
public:
    static void Describe(Engine::TypeBuilder<SkillComponent>& type);

    bool Locked() const override { return locked; }
    bool CoolDownLocked() const override { return coolDownLocked; }
    bool CastSkill(const std::string& skillID) override;
    void Lock(bool value) override { locked = value; }
    void LockCoolDown(bool value) override { coolDownLocked = value; }
    std::shared_ptr<ISkill> AddSkill(const std::string& skillID, float currentTimeCoolDown,
                                     float maxTimeCoolDown) override;
    std::shared_ptr<ISkill> GetSkill(const std::string& skillID) const override { return dicSkill.At(skillID); }
    void UpdateComponent() override;

private:
    bool locked = false;
    bool coolDownLocked = false;
    std::shared_ptr<ISkill> currentSkill;
    // Shared ownership lets `UpdateComponent` walk a copy of the map and still count down the real
    // skills.
    Engine::OrderedMap<std::string, std::shared_ptr<ISkill>> dicSkill;
};

// Pairs a key with a prefab. `SkillDatas` does not read it: its list holds transforms and is
// searched by object name.
class SkillData final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkillData>& type);

    std::string key;
    Engine::Ref<Engine::Transform> skillPrefab;
};

/// Skills' templates, found by their names.
class SkillDatas final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkillDatas>& type);

    Engine::List<Engine::Ref<Engine::Transform>> lstSkill;

    /// For an unknown key it logs an error and makes a bare bullet.
    Engine::Transform& GetSkill(const std::string& key) const;
};

}  // namespace Pellum::Framework
