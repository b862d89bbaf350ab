/*
 * Passes walking orders to the navigation agent and turns the boss by hand, dropping each order
 * that comes while the animation controller is busy. In the other direction it feeds the agent's
 * speed to the animation every frame.
 */
#include "game/mission/boss/BossMovment.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossAnimationController.h"

using namespace Engine;

namespace Game::Mission::Boss {

void BossMovment::Describe(TypeBuilder<BossMovment>& type) {
    type.Field("m_AnimationController", &BossMovment::m_AnimationController);
    type.Field("m_Agent", &BossMovment::m_Agent);
    type.Field("m_SpeedModifier", &BossMovment::m_SpeedModifier);
}
REGISTER_CLASS(BossMovment);

void BossMovment::SetDestination(Vector3 point) {
    if (!m_AnimationController->IsBusy()) {
        m_Agent->SetDestination(point);
    }
}

void BossMovment::SetStopped(bool isStopped) {
    if (m_AnimationController->IsBusy()) {
        return;
    }
    if (isStopped) {
        m_Agent->Stop();
    } else {
        m_Agent->Resume();
    }
}

void BossMovment::TurnTowards(Vector3 point, float maximumRadians) {
    // Without the height he turns about the upright axis only. A point straight above or below him
    // leaves no direction, and he stays as he is.
    const Vector3 direction = (point - GetTransform().Position()).WithY(0.0f).Normalized();
    if (m_AnimationController->IsBusy() || direction == Vector3::Zero) {
        return;
    }
    // The limit comes in radians but is applied in degrees: 0.1 becomes about 5.7.
    GetTransform().SetRotation(Quaternion::RotateTowards(GetTransform().Rotation(), Quaternion::LookRotation(direction),
                                                         maximumRadians * Math::RadiansToDegrees));
}

bool BossMovment::HasArrived() const {
    // Without a path he has not arrived, whatever distance the agent reports.
    return m_Agent->HasPath() && m_Agent->RemainingDistance() <= m_Agent->StoppingDistance;
}

void BossMovment::OnFrame() {
    m_AnimationController->m_Speed = m_Agent->DesiredVelocity().Length() * m_SpeedModifier;
}

}  // namespace Game::Mission::Boss
