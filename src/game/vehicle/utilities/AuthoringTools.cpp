/*
 * Three small scene-building components: two change their object or its subtree when their
 * registered method is called, and the third works by itself, filling a list at the start and
 * toggling its entries in each frame.
 */
#include "game/vehicle/utilities/AuthoringTools.h"

#include "engine/scene/Essentials.h"
#include "game/traffic/spawning/PrefabDistribution.h"

using namespace Engine;

namespace Game {

void ConvertBuildingTag::Describe(TypeBuilder<ConvertBuildingTag>& type) {
    type.Field("TagKey", &ConvertBuildingTag::TagKey);
    type.Method("ConvertBuilding", &ConvertBuildingTag::ConvertBuilding);
}
REGISTER_CLASS(ConvertBuildingTag);

void ConvertBuildingTag::ConvertBuilding() {
    VisitSubtree(GetObject(), [this](SceneObject& object) {
        object.SetTag(TagKey);
        return true;
    });
}

void AddNPC::Describe(TypeBuilder<AddNPC>& type) {
    type.Field("Prefab", &AddNPC::Prefab);
    type.Field("Percent", &AddNPC::Percent);
    type.Method("Add", &AddNPC::Add);
}
REGISTER_CLASS(AddNPC);

// Each call appends another entry, so calling it twice lists the prefab twice.
void AddNPC::Add() {
    Find<Traffic::CivilianWeightObject>()->Distribution.Chances.push_back({Prefab, Percent});
}

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("m_Prefab", &Spawner::m_Prefab);
    type.Field("count", &Spawner::count);
}
REGISTER_CLASS(Spawner);

void Spawner::OnStart() {
    for (int made = 0; made < count; ++made) {
        copies.push_back(Instantiate(*m_Prefab));
    }
}

void Spawner::OnFrame() {
    constexpr int SwitchesEachFrame = 100;
    for (int switched = 0; switched < SwitchesEachFrame && !copies.empty(); ++switched) {
        // Picks are independent, so one copy can come up twice in a frame and end as it was; a
        // hundred is thus the upper bound of visible changes.
        SceneObject& copy = *Random::Shared().Pick(copies);
        copy.SetActive(!copy.IsSwitchedOn());
    }
}

}  // namespace Game
