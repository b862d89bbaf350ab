#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// One measurement of the first-run benchmark. A result of 100 is as good as the game needs.
class PerformanceTest : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PerformanceTest>& type);

    using CalcOfResults = Engine::Signal<float, PerformanceTest&>;

    CalcOfResults EndTestingEvent;
    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< it only loads the device for the others, and its result does not count
    float DetectingTime = 1.0f;       ///< seconds
    float Result = 0.0f;

    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    virtual void EndTesting() = 0;

protected:
    void CallEndTestingEvent(float result, PerformanceTest& test);
};

/// Counts frames.
class FpsTest final : public PerformanceTest {
public:
    static void Describe(Engine::TypeBuilder<FpsTest>& type);

    float MaxFps = 58.0f;  ///< the frame rate that scores 100

    void Init() override;
    void EndTesting() override;

protected:
    void OnFrame() override;

private:
    float timer = 0.0f;
    float sumFps = 0.0f;
    float fpsCounter = 0.0f;
    float fps = 0.0f;     ///< of the last frame
    float absFps = 0.0f;  ///< over the whole test
    bool isInit = false;
};

/// Copies templates in quick succession, and loses points for each copy that fails.
/// It runs whenever `IsEnd` is clear, so content sets that flag, and the `Result` to start from.
class InstantiateTest final : public PerformanceTest {
public:
    static void Describe(Engine::TypeBuilder<InstantiateTest>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> InstantiateObjects;
    Engine::List<Engine::Ref<Engine::Transform>> InstantiatePoints;
    float MaxObjectOnScene = 0.0f;  ///< beyond these, the oldest copy goes
    float InstantiateObjectsCount = 0.0f;

    void Init() override;
    void EndTesting() override;

protected:
    void OnPhysicsStep() override;

private:
    void MakeCopy();

    float timer = 0.0f;
    Engine::List<Engine::Ref<Engine::SceneObject>> ObjectsInScene;
    float Counter = 1.0f;  ///< copies a step
    int count = 0;
};

/// Times work with regular expressions in every physics step; each millisecond costs two points.
class CPUTest final : public PerformanceTest {
public:
    static void Describe(Engine::TypeBuilder<CPUTest>& type);

    static constexpr float point = 0.27f;        ///< rounds of work a step for each `count`
    static constexpr double MaxLeadTime = 50.0;  ///< milliseconds a step that score 0

    float count = 100.0f;

    void Init() override;
    void EndTesting() override;

protected:
    void OnPhysicsStep() override;

private:
    void Record(double milliseconds);

    // Milliseconds a step: the mean, the least and the most.
    double absLeadTime = 0.0;
    double minLeadTime = 0.0;
    double maxLeadTime = 0.0;
    bool isInit = false;
    float timer = 0.0f;
    Engine::List<double> results;
};

}  // namespace Game
