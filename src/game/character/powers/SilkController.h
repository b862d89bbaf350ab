#pragma once

#include "engine/animation/graph/AnimatorName.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Component.h"
#include "game/character/player/Player.h"
#include "game/character/powers/SilkButton.h"

namespace Engine {
class Animator;
class LineRenderer;
}  // namespace Engine

namespace Game::Cameras {
class ThirdPersonCameraMode;
}  // namespace Game::Cameras

namespace Game::Inputs {
class InputManager;
}  // namespace Game::Inputs

namespace Game::Character {

class AnimationController;
enum class SilkSkillState { none, silking, silkDone };

/// The silk line. While its button is held the hero zips straight to the wall under the view finder; there he sticks,
/// and crawls until he jumps or reaches the ground, the top or the wall's end.
class SilkController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SilkController>& type);

    enum class MoveType { none, left, right, up, down };

    Engine::Ref<Character::AnimationController> AnimationController;
    Engine::Ref<Cameras::ThirdPersonCameraMode>
        ThirdPersonCameraMode;  ///< the scene's camera mode; the line aims with the main camera
    Engine::Ref<Player> player;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::LineRenderer> rope;
    Engine::Ref<Engine::Transform> viewFinder;       ///< on the screen
    Engine::Ref<Engine::SceneObject> objButtonSilk;  ///< hidden on a wall
    Engine::Ref<Engine::Transform> startPoint;       ///< the zip ends when this is near the wall
    Engine::LayerMask wallLayer;
    Engine::LayerMask groundLayer;

    // Two probes, each from its first point towards its second: at the chest, and above the head.
    Engine::Ref<Engine::Transform> tfCheckWall;
    Engine::Ref<Engine::Transform> tfCheckWallForward;
    Engine::Ref<Engine::Transform> tfCheckWallUp;
    Engine::Ref<Engine::Transform> tfCheckWallUpForward;

    float force = 20.0f;            ///< metres a second of the zip
    float distanceJoystick = 0.4f;  ///< the stick's dead zone on a wall
    float forceMoveUp = 100000.0f;  ///< newtons, for one step, that throw him over the top
    float val = 1.0f;               ///< a template's setting, which no stage of the line takes
    float setPointOffset = -0.3f;   ///< loaded from templates that give it; no stage of the line takes it

    void OnButtonSilk(ButtonInputType buttonInputType);
    void FindWall(Engine::Vector2 screenPosition);
    void MoveCancel();

    void ChangeSilkSkill(SilkSkillState state) { silkSkillState = state; }
    bool IsSilkSkill(SilkSkillState state) const { return silkSkillState == state; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Engine::Contact& contact) override;

private:
    bool HasStamina() const;
    void OfferStamina();
    void Zip();
    void DrawRope(Engine::Vector3 startPos, Engine::Vector3 endPos);
    void MoveDone();
    void LetGo();
    bool ClingToWall();
    void MoveInWall(Engine::Vector2 stick);
    void Crawl(Engine::Vector2 stick, Engine::Vector3 right, Engine::Vector3 up);
    std::optional<Engine::RayHit> Probe(const Engine::Transform& from, const Engine::Transform& towards,
                                        float length) const;

    Engine::Ref<Inputs::InputManager> inputManager;
    Engine::AnimatorName silkMoveTypeHash;
    Engine::AnimatorName isSilkMove;
    SilkSkillState silkSkillState = SilkSkillState::none;
    MoveType moveType = MoveType::none;
    Engine::Plane plane{Engine::Vector3::Zero, 0.0f};  ///< kept with the line's state, which no stage of the line takes
    Engine::Ray ray;                                   ///< the last aim
    Engine::Vector3 direction;
    Engine::Vector3 endPoint;
    Player::Inputs inputs;                    ///< the stick of the last step
    Engine::Vector3 normalVector;             ///< into the wall
    std::optional<Engine::RayHit> checkWall;  ///< the last probe of the wall in front
    bool isWall = false;                      ///< clinging; letting go by a jump leaves it set
    Engine::Vector3 directionMoveForward;     ///< the push into the wall while the stick rests
};

}  // namespace Game::Character
