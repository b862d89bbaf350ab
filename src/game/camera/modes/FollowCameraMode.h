#pragma once

#include <array>

#include <limits>
#include <optional>

#include "game/camera/CameraMode.h"
#include "game/camera/utilities/CameraMath.h"
#include "game/input/InputFilter.h"

namespace Game::Cameras {

/// What the cameras on foot, in vehicles and in flight share: a point that trails the target, a view that orbits it,
/// and the care for walls.
class FollowCameraMode : public CameraMode {
public:
    static void Describe(Engine::TypeBuilder<FollowCameraMode>& type);

    bool LerpFromLastPos = true;  ///< the follow point starts on the target, not where this mode last left it
    bool dbgRing = false;         ///< shows the dead zone

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    /// Turns the view behind the target at once, as the reset input does.
    void SnapBehindTarget();
    /// Puts the camera where it settles behind the target, in this very frame, walls heeded; a paused game then shows
    /// the target and what he faces, or, with company, the two of them, looking past the target at the other. The
    /// company is the one given (whom he talks to), else whoever stands closest by him. With no company but a goal
    /// given, it looks past him towards the goal. Where someone else stands in that view, or in the camera's own spot,
    /// or where a wall at his back would draw the camera in over his helmet, the camera goes round the target to the
    /// nearest bearing that nobody blocks and, unless `isRoomNeeded` is false, that has room to show him. Unless
    /// `isCompanySought` is false: then, with no company given, nobody standing by draws the view towards himself.
    void SettleBehindTarget(std::optional<Engine::Vector3> goal = std::nullopt,
                            Engine::Ref<Engine::Transform> company = nullptr, bool isRoomNeeded = true,
                            bool isCompanySought = true);
    /// Whether somebody else, a vehicle or a post stands in the camera's spot or between it and the head, chest or hips
    /// of the target, or of the company that the last settled view framed with him.
    bool IsAnyoneInTheShot() const;
    void FixedStepUpdate() override;
    Engine::Vector3 ShownShift() const override;

protected:
    static constexpr int FilterSamples = 10;
    /// Head, chest and hips, in metres above the target's feet: somebody near the lens hides half of him while the
    /// line to his chest passes clear.
    static constexpr std::array BodyHeights{1.7f, 1.3f, 0.9f};

    /// The distance that the camera would have with no wall in the way.
    virtual float WantedDistance() const;
    /// How far the lens at that point is from the body of what it follows: for a person, from the line up his middle.
    float LensDistanceFromTarget(Engine::Vector3 lens) const;
    /// Whether the camera climbs over the target's head where a wall behind the lens holds it against him.
    virtual bool RisesOverTarget() const { return false; }
    /// Whether the target gives way to the lens pressed against its body, as the hero does: what the hero drives is
    /// what the player steers, and is drawn whole.
    virtual bool FadesNearLens() const { return true; }
    /// The lens moved out of the target's body, where the walls pressed it in.
    virtual Engine::Vector3 ClearOfTarget(Engine::Vector3 lens) const { return lens; }
    /// The point of the target furthest along that way on the ground: what stands no further from the lens stands
    /// beside it. A person is one spot.
    virtual Engine::Vector3 FarEndOfTarget(Engine::Vector3 ahead) const;
    /// The target's middle, for one so long that what stands beyond its middle in the middle of the picture is what
    /// it runs into rather than something beside it; none for a person, whose middle is his far end.
    virtual std::optional<Engine::Vector3> MiddleOfLongTarget() const { return std::nullopt; }
    /// How far the target reaches to either side of its middle across that way on the ground: what stands further
    /// aside of its way ahead passes beside it. A person is as broad as his shoulders.
    virtual float HalfBreadthOfTarget(Engine::Vector3 across) const;

    // In a physics step.
    void UpdateCollision();
    /// What the walls allow along the camera's forward, into `collisionDistance` and `collisionTargetDist`.
    void AskCollision();
    /// The forward that the heading gives, which the picture may look below while the camera stands over his head.
    Engine::Vector3 HeadingForward() const;
    /// Moves the follow point on its spring until the goal is inside the dead zone.
    void SpringTowards(Engine::Vector3 goal);
    bool HasDeadZone() const;
    /// Without spring and dead zone.
    bool FollowsRigidly() const;

    // After the frame.
    /// Answers the reset input, and takes the field of view.
    void BeginPlacing();
    /// Takes the heading from the camera, and turns it by the look input.
    void RotateCamera(Engine::Vector2 look);
    void UpdateDistance();
    /// Counts down the time after an activation for which the view is held behind the target; true while it lasts.
    bool StepActivation();
    /// Counts down the time without steering, from `timeout` seconds, and answers what is left of it.
    float StepResetTimeout(float timeout);
    float TargetYaw() const;
    /// "DefaultYRotation", as a heading's pitch.
    float DefaultPitch() const;
    /// Turns the camera along `direction` and puts it behind `cameraTarget`, no further than the walls allow there,
    /// and fades what stands see-through between it and the target's body.
    void PlaceCamera(Engine::Vector3 direction);
    void FadeWhatHidesTarget() const;
    /// Where a wall behind the lens holds it at his head, the camera climbs, round the point that it looks at, until
    /// it stands far enough from his head to show his helmet whole, and looks down just enough to have it in the
    /// picture; as the room comes back it comes down again.
    Engine::Vector3 RiseOverTarget(Engine::Vector3 lens);
    /// Where the lens stands round the point that it looks at: climbed up from the heading, and turned aside of it.
    struct Climb {
        float tilt = 0.0f;           ///< radians up
        float aside = 0.0f;          ///< radians of yaw
        float largestTurn = 0.0f;    ///< radians that the picture may turn aside of the heading from there
        float largestShift = 0.0f;   ///< and look below it
        bool isBodyShown = false;    ///< its picture holds his hips as well as his helmet
        bool isFacedAcross = false;  ///< and turns nearly across the heading to face him, along a wall at his back
    };
    /// How far round him the lens looks for its place, and how far from the heading its picture may look.
    struct Reach {
        struct Steps {
            int from = 0;
            int to = 0;
        } asideSteps;  ///< to either side of the heading
        float largestTurn = 0.0f;
        float largestShift = 0.0f;
        float leastRoom = 0.0f;  ///< metres from his helmet, nearer than which it looks no further
        float highestTilt = std::numeric_limits<float>::max();  ///< radians that it climbs at most
        bool isSightChecked = false;  ///< far round him, a corner may stand between the lens and his body
        bool isBodyShown = false;     ///< gone round him, the picture holds him from his helmet to his hips
        bool isFacedAcross = false;   ///< and may turn nearly across the heading to face him
    };
    struct Found {
        Climb climb;
        float lookDown = 0.0f;  ///< radians that its picture looks below the heading
        float room = 0.0f;      ///< metres from the lens there to his helmet
        bool clears = false;    ///< it clears his helmet: else it is only the place that comes nearest to that
    };
    /// The place for a lens held against him, from which the picture shows his helmet looking down the least.
    Climb GentlestClimb(CameraMath::Heading along, float reach, Engine::Vector3 lens) const;
    Found GentlestClimbWithin(CameraMath::Heading along, float reach, Engine::Vector3 lens, Reach within) const;
    /// Radians by which the stick's edge stands nearer the middle of the picture than on a 16:9 screen: so much further
    /// must a narrower picture turn aside to bring him in beside it.
    float NarrowerThanWide() const;
    /// Whether no wall stands between the lens there and his helmet, chest or hips.
    bool SeesTarget(Engine::Vector3 lens) const;
    /// Where the picture looks to show his helmet from that lens, clear of the stick and the buttons: no higher than
    /// the heading, nor further below it than `largestShift`, nor turned further aside of it than `largestTurn`; none
    /// where it cannot. With `isBodyShown`, his hips stand in the picture too. With `isFacedAcross`, a lens level with
    /// him along a wall at his back, whose picture along the heading never has him, turns to face him.
    std::optional<CameraMath::Heading> ShownFraming(CameraMath::Heading along, Engine::Vector3 lens, float largestTurn,
                                                    float largestShift, bool isBodyShown = false,
                                                    bool isFacedAcross = false) const;
    /// Whether that collider is a wall to the lens: solid to it, and not a part of the target's own body.
    bool IsWallToLens(const Engine::Collider& collider) const;
    /// Whether a ball of the lens's size there reaches into a wall.
    bool IsLensInAWall(Engine::Vector3 lens) const;
    /// The lens along that heading, as far from the point looked at as the walls let it, and no further than `reach`.
    Engine::Vector3 LensAlong(CameraMath::Heading along, float reach) const;
    /// Fades the trunks and poles that show in the picture no further from the lens than the target: beside the lens
    /// or beside him, clear of every line to him, one still stands as a band from the picture's top to its foot.
    void FadeColumnsNearerThanTarget() const;
    /// The alpha that a column fades to, `offLens` metres from the lens on the ground: fainter the nearer it stands.
    static float ColumnAlphaAt(float offLens, float broad);
    /// Fades the target, as what stands in the way fades, while the lens is within reach of his body.
    void FadeTargetNearLens() const;

    CameraMath::Heading heading;
    bool rotationInput = false;         ///< the player steered the view in this frame
    float rotationInputTimeout = 0.0f;  ///< seconds since he last did
    Engine::Vector3 targetPos;          ///< the follow point
    Engine::Vector3 lastTargetPos;
    Engine::Vector3 stepTravel;  ///< how far the follow point moved in the last physics step
    Inputs::PositionFilter targetFilter{FilterSamples, 1.0f};

private:
    void ShowDeadZone(Engine::Vector2 deadZone);
    /// Draws the camera in at once, and the point that it looks at towards the head, where the walls along its new
    /// forward want that.
    void KeepOutOfWalls();
    /// The walls' casts pass through the target's own body. Where the camera would stand in it, or closer to it than
    /// its lens can show, it comes in along its line towards the point that it looks at, which is clear of him.
    void KeepOutOfTarget();
    /// The walls' casts keep the camera's line clear, but its lens is wider than their ball: with the point that it
    /// looks at close to a wall, behind it or beside its line, the near plane would cut the wall and show its inside.
    /// The lens moves the least way that clears it: ahead along its line, or aside, or up or down.
    Engine::Vector3 KeepLensOutOfWalls(Engine::Vector3 lens) const;
    bool DoesNearPlaneCutAWall(Engine::Vector3 lens) const;
    /// Settles the camera at once along that heading, as close as the walls let it.
    void SettleAlong(CameraMath::Heading settled);
    /// The person nearest to the target, close enough to share the view with him; none with nobody near.
    Engine::Ref<Engine::Transform> NearestCompany() const;
    /// The yaw that looks past the target at the company, aside far enough that he hides none of her (settling the
    /// camera along it at that pitch); none for company at his very feet.
    std::optional<float> YawTowardsCompany(const Engine::Transform& company, float pitch);
    /// Whether the target stands between the camera and the company's head, chest or hips.
    bool DoesTargetHide(const Engine::Transform& company) const;
    /// People, vehicles and props near the line from the camera to that point.
    Engine::List<Engine::Ref<Engine::Collider>> InTheWayTo(Engine::Vector3 point) const;
    /// Whether somebody but the company (and but the target, unless `isTargetInTheWay`), a vehicle or a post stands
    /// between the camera and that point.
    bool IsAnyoneInTheWayTo(Engine::Vector3 point, bool isTargetInTheWay) const;
    std::optional<float> YawTowardsGoal(Engine::Vector3 goal) const;

    float collisionDistance = 0.0f;  ///< the distance that the walls allowed in the last physics step
    Engine::Vector3 stepForward;     ///< the camera's forward along which that step measured them
    float collisionZoomVelocity =
        0.0f;  ///< kept beside `collisionDistance`, which `EaseDistanceTo` approaches at its own pace
    float collisionTargetDist = 0.0f;      ///< where `currCollisionTargetDist` is heading
    float currCollisionTargetDist = 0.0f;  ///< 1 looks at the offset point, 0 at the head
    float collisionTargetVelocity = 0.0f;
    Engine::Vector3 springVelocity;
    float activateTimeout = 0.0f;
    float resetTimeout = 0.0f;
    Engine::Ref<Engine::SceneObject> debugRing;
    Engine::Ref<Engine::Transform> shotCompany;  ///< whom the last settled view framed with the target
    float riseTilt = 0.0f;  ///< radians by which the camera has climbed round the point that it looks at
    float riseTiltVelocity = 0.0f;
    float riseAside = 0.0f;  ///< radians by which it has gone round him to a shoulder
    float riseAsideVelocity = 0.0f;
    float shownPitchShift = 0.0f;  ///< radians that the picture looks below the heading, while it stands over him
    float framingShift = 0.0f;     ///< where that eases to show his helmet
    float shiftVelocity = 0.0f;
    float shownYawShift = 0.0f;    ///< radians that the picture turns aside of the heading, to keep him off the buttons
    float framingYawShift = 0.0f;  ///< where that eases to
    float yawShiftVelocity = 0.0f;
    float raisedOverRise = 0.0f;  ///< radians that the player has turned the view up since the camera climbed
    bool isClimbLeft = false;     ///< he turned it up far enough to mean it, and it has climbed down
    bool hasClimbed = false;      ///< it has climbed since he was pressed to the wall
};

}  // namespace Game::Cameras
