#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

// A sample of the managed update: one manager's frame hook moves many units, which need no hook of their own.

namespace Game {

class SimpleUnit;

/// The list of units that the manager and the units share.
class UpdateContainer final : public Engine::DataAsset {
public:
    ~UpdateContainer() override;

    Engine::List<Engine::Ref<SimpleUnit>> m_Details;

    void Add(Engine::Ref<SimpleUnit> unit) { m_Details.AddUnique(unit); }
    void Remove(Engine::Ref<SimpleUnit> unit) { m_Details.Remove(unit); }
};

/// Drifts in a random direction while it is enabled.
class SimpleUnit final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleUnit>& type);

    Engine::Ref<UpdateContainer> m_Container;
    Engine::Vector3 velocity;  ///< metres a second; drawn at creation
    bool UpdateMe = false;

    void DoUpdate(float deltaTime, float speed);

    /// A unit has no parameters to renew.
    void NewParam() {}

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateMe = true; }
    void OnDisable() override { UpdateMe = false; }
    void OnDestroy() override { m_Container->Remove(this); }

private:
    Engine::Ref<Engine::Transform> m_Transfrom;
};

class UpdateManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpdateManager>& type);

    Engine::Curve m_Curve;
    Engine::Ref<UpdateContainer> m_container;

protected:
    void OnFrame() override;
};

/// A unit as plain data.
struct SimpleStruct {
    Engine::Ref<Engine::Transform> tr;
    Engine::Vector3 velocity;
};

}  // namespace Game
