/*
 * Moves many units from a single frame hook through a shared container. A unit enters the
 * container when created and leaves when destroyed; enabling and disabling only flip UpdateMe,
 * which UpdateManager checks each frame. Manager and units must refer to the same container.
 */
#include "game/core/timing/ManagedUpdate.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(UpdateContainer);

UpdateContainer::~UpdateContainer() {
    Log::Info("ddd");
}

void SimpleUnit::Describe(TypeBuilder<SimpleUnit>& type) {
    type.Field("m_Container", &SimpleUnit::m_Container);
    type.State("velocity", &SimpleUnit::velocity);
    type.State("UpdateMe", &SimpleUnit::UpdateMe);
}
REGISTER_CLASS(SimpleUnit);

void SimpleUnit::OnCreate() {
    constexpr float TopSpeed = 10.0f;
    m_Transfrom = GetTransform();
    velocity = Random::Shared().InsideUnitSphere() * TopSpeed;
    m_Container->Add(this);
}

void SimpleUnit::DoUpdate(float deltaTime, float speed) {
    // At 4 metres a second and a frame of 0.02 seconds, speed 1 moves it 0.08 metres.
    m_Transfrom->Move(velocity * deltaTime * speed);
}

void UpdateManager::Describe(TypeBuilder<UpdateManager>& type) {
    type.Field("m_Curve", &UpdateManager::m_Curve);
    type.Field("m_container", &UpdateManager::m_container);
}
REGISTER_CLASS(UpdateManager);

void UpdateManager::OnFrame() {
    for (const Ref<SimpleUnit>& unit : m_container->m_Details) {
        if (unit->UpdateMe) {
            unit->DoUpdate(Time::Delta(), 1.0f);
        }
    }
}

}  // namespace Game
