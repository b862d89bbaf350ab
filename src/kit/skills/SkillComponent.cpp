/*
 * Runs the skills' cool-downs and looks up skill templates. A cast goes from the component to the
 * named skill, which becomes busy and refills its clock; each component update then takes the
 * frame's time off the busy skills, whose signals report the rest and the end. The two locks act
 * apart: one refuses casts, the other freezes the clocks.
 */
#include "kit/skills/SkillComponent.h"

#include "engine/scene/Essentials.h"
#include "kit/bullets/Bullet.h"

using namespace Engine;

namespace Pellum::Framework {

void Skill::CastSkill() {
    isBusy = true;
    currentTimeCoolDown = maxTimeCoolDown;
}

// Clears the busy flag before the completion signal, so a listener may cast again at once; the
// last signal then gives the refilled time. Otherwise, with 0.25 s left and 0.5 s elapsed, it
// gives -0.25.
void Skill::UpdateTimeCoolDown(float elapsed) {
    if (!isBusy) {
        return;
    }
    currentTimeCoolDown -= elapsed;
    if (currentTimeCoolDown <= 0.0f) {
        isBusy = false;
        OnCoolDownComplete.Emit();
    }
    OnCoolDown.Emit(currentTimeCoolDown);
}

REGISTER_CLASS(SkillComponent);

void SkillComponent::Describe(TypeBuilder<SkillComponent>& type) {
    type.Field("locked", &SkillComponent::locked);
    type.Field("coolDownLocked", &SkillComponent::coolDownLocked);
    type.Method("CastSkill", &SkillComponent::CastSkill);
}

std::shared_ptr<ISkill> SkillComponent::AddSkill(const std::string& skillID, float currentTimeCoolDown,
                                                 float maxTimeCoolDown) {
    if (dicSkill.Contains(skillID)) {
        throw Error("the skill \"{}\" has been added already", skillID);
    }
    return dicSkill[skillID] = std::make_shared<Skill>(currentTimeCoolDown, maxTimeCoolDown);
}

// An unknown ID empties `currentSkill`, while a locked component leaves it as it was. A skill that
// is still busy is cast too and starts its cool-down over, so a caller who minds must ask `IsBusy`
// first.
bool SkillComponent::CastSkill(const std::string& skillID) {
    if (locked) {
        return false;
    }
    currentSkill = dicSkill.Contains(skillID) ? dicSkill.At(skillID) : nullptr;
    if (currentSkill) {
        currentSkill->CastSkill();
    }
    return currentSkill != nullptr;
}

void SkillComponent::UpdateComponent() {
    if (coolDownLocked) {
        return;
    }
    // A listener to a cool-down may add a skill.
    const auto skills = dicSkill;
    for (const auto& [key, skill] : skills) {
        skill->UpdateTimeCoolDown(Time::Delta());
    }
}

REGISTER_CLASS(SkillData);

void SkillData::Describe(TypeBuilder<SkillData>& type) {
    type.Field("key", &SkillData::key);
    type.Field("skillPrefab", &SkillData::skillPrefab);
}

REGISTER_CLASS(SkillDatas);

void SkillDatas::Describe(TypeBuilder<SkillDatas>& type) {
    type.Field("lstSkill", &SkillDatas::lstSkill);
    type.Method("GetSkill",
                [](const SkillDatas& self, const std::string& key) { return Ref<Transform>(self.GetSkill(key)); });
}

// Goes by the name of each template's object. The bullet made for an unknown key is not put in the
// list, so asking twice makes two objects.
Transform& SkillDatas::GetSkill(const std::string& key) const {
    if (const Ref<Transform>* skill =
            lstSkill.FindIf([&](const Ref<Transform>& each) { return each->GetObject().Name() == key; })) {
        return **skill;
    }
    Log::Error("Check Get Skill Data Null!!!!!!!! {}", key);
    return SceneObject::Create(key).Add<Bullet>().GetTransform();
}

}  // namespace Pellum::Framework
