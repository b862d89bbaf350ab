#include "game/vehicle/transformer/CarTransformer.h"

#include "engine/scene/Essentials.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::Vehicle {

void CarTransformer::Describe(TypeBuilder<CarTransformer>& type) {
    type.Field("NPCRobotPrefab", &CarTransformer::NPCRobotPrefab);
}
REGISTER_CLASS(CarTransformer);

void CarTransformer::OnStart() {
    const Character::HitEntity& robot = *NPCRobotPrefab->FindInChildren<Character::HitEntity>(Inactive::Include);
    VehicleStatus& status = *FindInChildren<VehicleStatus>();
    // The values, not the stat itself: all cars of one template would have one health between them.
    status.Health->Setup(robot.Health->Max, robot.Health->Max);
    status.Defence->Set(*robot.Defence);
    status.ExperienceForAKill = robot.ExperienceForAKill;
}

}  // namespace Game::Vehicle
