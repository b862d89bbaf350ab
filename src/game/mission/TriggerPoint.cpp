/*
 * Reports a character's entry through a signal, but only for colliders that carry a
 * `CharacterSensor`. A trigger with `m_Once` then switches its collider off and stays silent until
 * `Reset` arms it again.
 */
#include "game/mission/TriggerPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/CharacterSensor.h"

using namespace Engine;

namespace Game::Mission {

void TriggerPoint::Describe(TypeBuilder<TriggerPoint>& type) {
    type.Field("m_Once", &TriggerPoint::m_Once);
    type.Field("m_Collider", &TriggerPoint::m_Collider);
    type.Field("m_OnCharacterEnter", &TriggerPoint::m_OnCharacterEnter);
    type.Field("m_OnReset", &TriggerPoint::m_OnReset);
    type.State("triggered", &TriggerPoint::triggered);
    type.Method("Reset", &TriggerPoint::Reset);
}
REGISTER_CLASS(TriggerPoint);

void TriggerPoint::OnCreate() {
    if (!m_Collider) {
        m_Collider = Find<Collider>();
    }
}

void TriggerPoint::OnTriggerEnter(Collider& other) {
    // The flag is tested as well as the collider, so a second entry cannot emit again before a
    // `Reset`.
    if (!other.Find<Character::CharacterSensor>() || (triggered && m_Once)) {
        return;
    }
    triggered = true;
    // A trigger without `m_Once` keeps its collider and emits on each entry.
    m_Collider->SetEnabled(!m_Once);
    m_OnCharacterEnter.Emit();
}

void TriggerPoint::Reset() {
    triggered = false;
    m_Collider->SetEnabled(true);
    m_OnReset.Emit();
}

}  // namespace Game::Mission
