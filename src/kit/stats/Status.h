#pragma once

#include "engine/scene/Component.h"
#include "kit/actor/Contracts.h"
#include "kit/stats/Stats.h"

namespace Pellum::Framework {

class IStatus {
public:
    virtual void Init(IActor& actor) = 0;
    virtual void Apply() = 0;
    virtual void End() = 0;
};

/// A timed effect that hangs under an actor. Subclasses say what it does; one whose `End` leaves it goes on counting.
class Status : public Engine::Component, public IStatus {
public:
    static void Describe(Engine::TypeBuilder<Status>& type);

    Modifier modifier;  ///< gives the duration
    StatsType statsType = StatsType::HP;
    bool disableTime = false;  ///< stops its clock
    bool applyAfterInterval = false;
    float interval = 1.0f;  ///< seconds

    /// Applies it once.
    void Init(IActor& owner) override;
    void Apply() override {}
    void End() override {}

protected:
    void OnFrame() override;

    Engine::Ref<IActor> actor;

private:
    float duration = 0.0f;
    float nextTime = 0.0f;
};

class ShieldStatus final : public Status {
public:
    void End() override;
};

}  // namespace Pellum::Framework
