#pragma once

#include <functional>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Game {

/// Turns its object about z, along a designed curve, until a chosen sector is on top. It runs on real time.
class SpinEngine : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpinEngine>& type);

    /// One stretch of a spin.
    struct Curve {
        static void Describe(Engine::TypeBuilder<Curve>& type);

        float duration = 0.0f;  ///< seconds
        float distance = 0.0f;  ///< degrees
        Engine::Curve curve;    ///< progress over time, both from 0 to 1
    };

    struct SequenceCurve {
        static void Describe(Engine::TypeBuilder<SequenceCurve>& type);

        Engine::List<Curve> curves;

        float Duration() const;
        float Distance() const;
        float DistanceAt(float time) const;
    };

    int divideNumber = 8;                 ///< sectors
    SequenceCurve curve;                  ///< should cover a whole number of turns
    Engine::Ref<Engine::Transform> mark;  ///< shown on the sector once the wheel stands
    Engine::List<float> divideRatio{20, 20, 10, 10, 8, 8, 6, 4};

    bool isSpinAvailable() const { return time > duration; }

    /// Both answer the spin's length in seconds; `spinIndex` answers 0 and does nothing while a spin runs.
    float spinIndex(int index);
    float spinAngle(float offset);

    /// An index, with a chance in proportion to its weight.
    static int getRandomIndex(const Engine::List<float>& weights);
    int getRandomIndex() const { return getRandomIndex(divideRatio); }

    static void Scale(SequenceCurve& sequence, float timeFactor, float distanceFactor);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    virtual void TurnTo(float degrees);

private:
    void SnapMark();

    float totalDistance = 0.0f;
    SequenceCurve backupCurve;
    float time = 1.0f;
    float angleOffset = 0.0f;
    float duration = 0.0f;
    std::function<void()> onCompleted;
};

/// Spins the engine on its object to sector 1, and reports that sector when the wheel stands.
class SpinController final : public Engine::Component {
public:
    using Outcome = std::function<void(int sector)>;

    /// Both answer the spin's length; while a spin runs they answer 0 and do nothing.
    float spin(Outcome onReward) { return Start(std::move(onReward), false); }
    float spinRealTime(Outcome onReward) { return Start(std::move(onReward), true); }

    void applyReward(int index) const;

protected:
    void OnCreate() override { engine = Find<SpinEngine>(); }

private:
    float Start(Outcome onReward, bool waitsInRealTime);

    Engine::Ref<SpinEngine> engine;
    Outcome actShowReward;
};

}  // namespace Game
