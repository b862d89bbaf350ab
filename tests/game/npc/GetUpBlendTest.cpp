#include "game/npc/ragdoll/StoredPose.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Enemy {
namespace {

using GetUpBlendTest = GameTest;

/// A spine that keeps its pose (it is not blended), turned by the animation a quarter round from where it lay, and the
/// chest on it, which lay straight in the world.
TEST_F(GetUpBlendTest, ABoneFadesFromWhereItLayInTheWorldWhateverMovedAboveIt) {
    Transform& spine = SceneObject::Create("Spine").GetTransform();
    Transform& chest = SceneObject::Create("Chest").GetTransform();
    chest.SetParent(spine);
    const List<StoredBone> bones = {{chest, Quaternion::Identity}};
    const Quaternion animated = Quaternion::AngleAxis(90.0f, Vector3::Up);

    const std::pair<float, float> cases[] = {{1.0f, 0.0f}, {0.5f, 45.0f}, {0.0f, 90.0f}};
    for (const auto& [storedWeight, degreesFromWhereItLay] : cases) {
        spine.SetRotation(animated);
        chest.SetLocalRotation(Quaternion::Identity);
        BlendTowardsStoredPose(bones, storedWeight);
        EXPECT_NEAR(Quaternion::Angle(chest.Rotation(), Quaternion::Identity), degreesFromWhereItLay, 0.01f)
            << "weight " << storedWeight;
    }
}

}  // namespace
}  // namespace Game::Enemy
