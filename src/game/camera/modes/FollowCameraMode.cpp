#include "game/camera/modes/FollowCameraMode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"
#include "game/camera/debug/DebugDraw.h"
#include "game/camera/modes/Steering.h"
#include "game/camera/utilities/RingPrimitive.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

void FollowCameraMode::Describe(TypeBuilder<FollowCameraMode>& type) {
    type.Inherits<CameraMode>();
    type.Field("LerpFromLastPos", &FollowCameraMode::LerpFromLastPos);
    type.Field("dbgRing", &FollowCameraMode::dbgRing);
    type.State("targetPos", &FollowCameraMode::targetPos);
    type.State("rotationInputTimeout", &FollowCameraMode::rotationInputTimeout);
    type.State("collisionDistance", &FollowCameraMode::collisionDistance);
    type.State("collisionTargetDist", &FollowCameraMode::collisionTargetDist);
    type.State("shotCompany", &FollowCameraMode::shotCompany);
    type.State("riseTilt", &FollowCameraMode::riseTilt);
    type.State("riseAside", &FollowCameraMode::riseAside);
    type.State("shownPitchShift", &FollowCameraMode::shownPitchShift);
    type.State("shownYawShift", &FollowCameraMode::shownYawShift);
    type.Property("IsAnyoneInTheShot", &FollowCameraMode::IsAnyoneInTheShot);
}

void FollowCameraMode::Init() {
    CameraMode::Init();
    if (LerpFromLastPos) {
        targetPos = Target->Position();
    }
    CameraPose().LookAt(cameraTarget);
    lastTargetPos = Target->Position();
    stepTravel = {};
    targetFilter.Reset(Target->Position());
    Cameras::DebugDraw::Enabled = true;
    resetTimeout = 0.0f;
    riseTilt = riseTiltVelocity = riseAside = riseAsideVelocity = shownPitchShift = framingShift = shiftVelocity =
        shownYawShift = framingYawShift = yawShiftVelocity = raisedOverRise = 0.0f;
    isClimbLeft = hasClimbed = false;
    if (dbgRing) {
        ShowDeadZone(RingPrimitive::Shape{}.Radii);
    }
}

void FollowCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    Reset();
}

void FollowCameraMode::Reset() {
    constexpr float HoldSeconds = 1.0f;
    activateTimeout = HoldSeconds;
}

void FollowCameraMode::FixedStepUpdate() {
    const Vector3 before = targetPos;
    targetFilter.AddSample(Target->Position());
    UpdateCollision();
    SpringTowards(targetFilter.GetValue());
    stepTravel = targetPos - before;
}

Vector3 FollowCameraMode::ShownShift() const {
    return stepTravel * (Time::StepFraction() - 1.0f);
}

float FollowCameraMode::WantedDistance() const {
    return config->GetFloat("Distance");
}

Vector3 FollowCameraMode::HeadingForward() const {
    if (shownPitchShift == 0.0f && shownYawShift == 0.0f) {
        return CameraPose().Forward();
    }
    const CameraMath::Heading shown = CameraMath::ToSpherical(CameraPose().Forward());
    return CameraMath::ToCartesian({shown.Yaw - shownYawShift, shown.Pitch - shownPitchShift});
}

void FollowCameraMode::AskCollision() {
    const float wanted = WantedDistance();
    auto [fraction, allowed] = CameraCollision::Instance()->ProcessCollision(
        targetPos + GetOffsetPos(HeadingForward()), GetTargetHeadPos(), HeadingForward(), wanted);
    if (wanted > 0.0f) {
        fraction = std::min(fraction, allowed / wanted);
    }
    collisionDistance = allowed;
    collisionTargetDist = fraction;
}

void FollowCameraMode::UpdateCollision() {
    const CameraCollision& collision = *CameraCollision::Instance();
    AskCollision();
    stepForward = HeadingForward();
    EaseDistanceTo(collisionDistance);
    const float smoothTime = currCollisionTargetDist > collisionTargetDist ? collision.GetTargetClipSpeed()
                                                                           : collision.GetReturnTargetSpeed();
    currCollisionTargetDist = Math::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                               smoothTime, Time::Delta());
}

void FollowCameraMode::SpringTowards(Vector3 goal) {
    if (HasDeadZone()) {
        const Vector2 deadZone = config->GetVector2("DeadZone");
        if (dbgRing) {
            ShowDeadZone(deadZone);
        }
        const Vector3 gap = goal - targetPos;
        const float bearing = CameraMath::ToSpherical(CameraPose().InverseTransformDirection(gap)).Yaw;
        const float radius = Vector2::Scale({std::sin(bearing), std::cos(bearing)}, deadZone).Length();
        if (gap.Length() <= radius) {
            return;
        }
        goal -= gap.Normalized() * radius;
    }
    targetPos = Vector3::SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"), Time::Delta());
}

bool FollowCameraMode::HasDeadZone() const {
    return config->GetVector2("DeadZone") != Vector2::Zero;
}

bool FollowCameraMode::FollowsRigidly() const {
    return config->GetFloat("Spring") <= 0.0f && !HasDeadZone();
}

void FollowCameraMode::ShowDeadZone(Vector2 deadZone) {
    constexpr float RingHeight = 2.0f;
    if (!debugRing) {
        debugRing = RingPrimitive::Create({}, Color::Red);
        debugRing->GetTransform().SetParent(GetTransform());
    }
    RingPrimitive::Generate(*debugRing, {.Radii = deadZone});
    debugRing->GetTransform().SetPosition(targetPos + Vector3::Up * RingHeight);
    debugRing->GetTransform().SetForward(CameraMath::VectorXZ(CameraPose().Forward()));
}

void FollowCameraMode::SnapBehindTarget() {
    constexpr float SnapSeconds = 0.1f;
    activateTimeout = SnapSeconds;
}

void FollowCameraMode::SettleBehindTarget(std::optional<Vector3> goal, Ref<Transform> company, bool isRoomNeeded,
                                          bool isCompanySought) {
    // Round from the first bearing, a side at a time, to the first from which the camera shows him with nobody in the
    // way. A wall at his back draws the camera in over his helmet, where he is out of the picture: such a bearing is
    // passed over too, and where none has room, the one with the most room that nobody blocks is taken.
    constexpr std::array Turns{0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.8f, -1.8f, 2.4f, -2.4f, Math::Pi};
    constexpr float RoomShare = 0.6f;  // of the distance wanted, enough to show him from the chest up
    targetPos = lastTargetPos = Target->Position();
    targetFilter.Reset(targetPos);
    springVelocity = {};
    stepTravel = {};
    // The flight tables have no resting pitch; there the view keeps its own.
    const float pitch =
        config->IsFloat("DefaultYRotation") ? DefaultPitch() : CameraMath::ToSpherical(CameraPose().Forward()).Pitch;
    shotCompany = company || !isCompanySought ? company : NearestCompany();
    std::optional<float> yaw = shotCompany ? YawTowardsCompany(*shotCompany, pitch) : std::nullopt;
    if (!yaw && goal) {
        yaw = YawTowardsGoal(*goal);
    }
    const float settledYaw = yaw.value_or(TargetYaw());
    const float wantedRoom = isRoomNeeded ? WantedDistance() * RoomShare : 0.0f;
    struct Shot {
        float turn = 0.0f;
        bool isClear = false;
        float room = -1.0f;
        bool IsBetterThan(const Shot& other) const { return isClear != other.isClear ? isClear : room > other.room; }
    };
    Shot best;
    for (const float turn : Turns) {
        SettleAlong({settledYaw + turn, pitch});
        const Shot shot{turn, !IsAnyoneInTheShot(), collisionDistance};
        if (shot.isClear && shot.room >= wantedRoom) {
            TransparencyManager::Instance()->FadeAtOnce();
            return;
        }
        if (shot.IsBetterThan(best)) {
            best = shot;
        }
    }
    SettleAlong({settledYaw + best.turn, pitch});
    TransparencyManager::Instance()->FadeAtOnce();
}

Ref<Transform> FollowCameraMode::NearestCompany() const {
    constexpr float Reach = 4.0f;  // metres from him: whom he would talk to
    static const LayerMask People = LayerMask::Of({"Character"});
    const Vector3 feet = Target->Position();
    Ref<Transform> nearest;
    float nearestDistance = 0.0f;
    for (const Ref<Collider>& body : Physics::OverlapSphere(feet, Reach, {People, Triggers::Ignore})) {
        Transform& other = body->GetObject().GetTransform();
        const float distance = CameraMath::VectorXZ(other.Position() - feet).Length();
        if (!other.IsInside(Target) && distance > TinyLength && (!nearest || distance < nearestDistance)) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<float> FollowCameraMode::YawTowardsCompany(const Transform& company, float pitch) {
    // A little aside, so that the other stands beside him in the picture, not behind him: the nearer she stands to
    // him, the further aside, until the lines to her pass clear of his shoulder.
    constexpr float AsideTurn = 0.3f;    // radians
    constexpr float WidestAside = 0.9f;  // radians: beyond it the picture shows him from the side
    constexpr float AsideStep = 0.05f;   // radians
    const Vector3 towards = CameraMath::VectorXZ(company.Position() - Target->Position());
    if (towards.Length() <= TinyLength) {
        return std::nullopt;
    }
    const float yaw = CameraMath::ToSpherical(towards).Yaw;
    // Counted in whole steps, so that the last tried is the widest itself: a sum of float steps falls short of it.
    for (int step = 0;; ++step) {
        const float aside = std::min(AsideTurn + static_cast<float>(step) * AsideStep, WidestAside);
        SettleAlong({yaw - aside, pitch});
        if (!DoesTargetHide(company)) {
            return yaw - aside;
        }
        if (aside >= WidestAside) {
            return yaw - AsideTurn;
        }
    }
}

std::optional<float> FollowCameraMode::YawTowardsGoal(Vector3 goal) const {
    // A little aside, so that the goal shows beside him in the picture rather than hidden behind him.
    constexpr float AsideTurn = 0.25f;  // radians
    constexpr float LeastReach = 2.0f;  // metres: a goal at his feet has no bearing worth showing
    const Vector3 towards = (goal - Target->Position()).WithY(0.0f);
    if (towards.Length() < LeastReach) {
        return std::nullopt;
    }
    return CameraMath::ToSpherical(towards).Yaw - AsideTurn;
}

void FollowCameraMode::SettleAlong(CameraMath::Heading settled) {
    heading = settled;
    const Vector3 direction = CameraMath::ToCartesian(heading);
    CameraPose().SetForward(direction);
    AskCollision();
    targetDistance = collisionDistance;
    currCollisionTargetDist = collisionTargetDist;
    collisionTargetVelocity = 0.0f;
    activateTimeout = 0.0f;
    UpdateFOV();
    UpdateDistance();
    PlaceCamera(direction);
}

bool FollowCameraMode::IsAnyoneInTheShot() const {
    const auto isHidden = [&](const Transform& person, bool isTargetInTheWay) {
        return std::ranges::any_of(BodyHeights, [&](float height) {
            return IsAnyoneInTheWayTo(person.Position() + Vector3::Up * height, isTargetInTheWay);
        });
    };
    // He stands nearer the lens than whom he talks to: his own shoulder may hide half of her.
    return isHidden(*Target, false) || (shotCompany && isHidden(*shotCompany, true));
}

bool FollowCameraMode::DoesTargetHide(const Transform& company) const {
    return std::ranges::any_of(BodyHeights, [&](float height) {
        return InTheWayTo(company.Position() + Vector3::Up * height).FindIf([&](const Ref<Collider>& body) {
            return body->GetObject().GetTransform().IsInside(Target);
        }) != nullptr;
    });
}

List<Ref<Collider>> FollowCameraMode::InTheWayTo(Vector3 point) const {
    constexpr float Margin = 0.2f;  // metres round the line of sight, for the lens and a shoulder
    // People, and what the street is furnished with: a parked car's bonnet or a lamp post across the one who talks to
    // him would hide her for the whole talk, the game being stopped. (A post's see-through box, far wider than the
    // post, is not what hides her.)
    static const LayerMask InTheShot = LayerMask::Of({"Character", "BigDynamic", "SmallDynamic"});
    return Physics::OverlapCapsule(CameraPose().Position(), point, Margin, {InTheShot, Triggers::Ignore});
}

bool FollowCameraMode::IsAnyoneInTheWayTo(Vector3 point, bool isTargetInTheWay) const {
    return InTheWayTo(point).FindIf([&](const Ref<Collider>& body) {
        const Transform& other = body->GetObject().GetTransform();
        return (isTargetInTheWay || !other.IsInside(Target)) && !(shotCompany && other.IsInside(shotCompany));
    }) != nullptr;
}

void FollowCameraMode::BeginPlacing() {
    if (Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Reset, false)) {
        SnapBehindTarget();
    }
    UpdateFOV();
}

void FollowCameraMode::RotateCamera(Vector2 look) {
    rotationInput = look != Vector2::Zero;
    rotationInputTimeout = rotationInput ? 0.0f : rotationInputTimeout + Time::Delta();
    const CameraMath::Heading current = CameraMath::ToSpherical(HeadingForward());
    heading = WithinPitchLimits(Turned(current, look, *config), *config);
    raisedOverRise = std::max(raisedOverRise + heading.Pitch - current.Pitch, 0.0f);
}

void FollowCameraMode::UpdateDistance() {
    // The point looked at stands off him in the heading's frame: in the picture's, a turn of the picture to frame him
    // would move it, and so the lens, and so the turn that frames him, and the lens would never come to rest.
    cameraTarget =
        Vector3::Lerp(GetTargetHeadPos(), targetPos + GetOffsetPos(HeadingForward()), currCollisionTargetDist);
}

bool FollowCameraMode::StepActivation() {
    activateTimeout -= Time::Delta();
    return activateTimeout > 0.0f;
}

float FollowCameraMode::StepResetTimeout(float timeout) {
    constexpr float StillSteeringSeconds = 0.1f;
    resetTimeout = rotationInputTimeout < StillSteeringSeconds ? timeout : resetTimeout - Time::Delta();
    return resetTimeout;
}

float FollowCameraMode::TargetYaw() const {
    return CameraMath::ToSpherical(Target->Forward()).Yaw;
}

float FollowCameraMode::DefaultPitch() const {
    return -config->GetFloat("DefaultYRotation") * Math::DegreesToRadians;
}

void FollowCameraMode::PlaceCamera(Vector3 direction) {
    CameraPose().SetForward(direction);
    shownPitchShift = shownYawShift = 0.0f;
    KeepOutOfWalls();
    KeepOutOfTarget();
    const Vector3 lens = ClearOfTarget(RiseOverTarget(cameraTarget - CameraPose().Forward() * targetDistance));
    CameraPose().SetPosition(KeepLensOutOfWalls(lens));
    FadeWhatHidesTarget();
}

namespace {

// Metres from the lens to the middle of his head that keep his helmet whole in the picture: nearer, what of him lies
// within the lens's clearing gives way to it.
constexpr float HeadRoom = 0.6f;
// Where the controls leave the picture free, between the stick's ring and the buttons, which the controls' panel lays
// along the sides of its lower half as shares of its width: the helmet's middle keeps a helmet's breadth inside them.
constexpr float ClearOfStick = 0.4f;     // of half the picture's width, left of its middle
constexpr float ClearOfButtons = 0.26f;  // of half the picture's width, right of its middle
// Metres from the lens to his head at which he stands in the picture as a figure.
constexpr float FigureRoom = 1.5f;
// Metres from the lens to his head at which the picture holds him from his helmet to his knees.
constexpr float WholeRoom = 2.2f;
// Radians that the picture looks below where the player turned it, at most, to show his helmet: further down it would
// show little but the pavement at his feet. A turn up lets the player look where he wants, as to aim.
constexpr float LargestShownShift = 50.0f * Math::DegreesToRadians;
// Radians that the player turns the view up, all told, over a climb, to say that he means to look there: a mouse
// that turns the view round wavers up and down by less.
constexpr float LeastRaise = 4.0f * Math::DegreesToRadians;

}  // namespace

Vector3 FollowCameraMode::RiseOverTarget(Vector3 lens) {
    constexpr float SteepestPitch = -89.0f * Math::DegreesToRadians;  // looking down from right over his head
    constexpr float TiltSmoothing = 0.12f;                            // seconds
    constexpr float ReachBeyondRoom = 0.05f;  // metres: the climb stands off no further than it needs
    constexpr float Slack = 0.01f;            // metres: a distance that the store asks for so short is no wall's doing
    const Vector3 head = GetTargetHeadPos();
    const CameraMath::Heading along = CameraMath::ToSpherical(CameraPose().Forward());
    // Gone round him, the lens stands off as far as the walls let it, up to where it would stand with no wall there,
    // so that he is no bigger in the picture than he needs to be.
    const float reach = std::max(WantedDistance(), HeadRoom + ReachBeyondRoom);
    Climb wanted;
    const bool isCrowded =
        RisesOverTarget() && targetDistance < WantedDistance() - Slack && Vector3::Distance(lens, head) < HeadRoom;
    const bool isDown = riseTilt <= 0.0f && riseAside == 0.0f;
    if (isDown && (!isCrowded || !hasClimbed)) {
        raisedOverRise = 0.0f;
        isClimbLeft = hasClimbed = false;
    }
    // Turned up on purpose, the view looks where the player wants, as to aim across the street: it climbs down, and
    // stays down while he is pressed to the wall, wherever he turns it next. Where it had not climbed, as with the
    // picture looking ahead from his head, there is nothing to climb down from, and a turn down at him still climbs.
    isClimbLeft = isClimbLeft || (hasClimbed && raisedOverRise >= LeastRaise);
    if (isCrowded && !isClimbLeft) {
        wanted = GentlestClimb(along, reach, lens);
    }
    // Turned down while it eases, it never tips over his head to the far side of him.
    riseTilt = std::min(Math::SmoothDamp(riseTilt, wanted.tilt, riseTiltVelocity, TiltSmoothing, Time::Delta()),
                        std::max(along.Pitch - SteepestPitch, 0.0f));
    riseAside = Math::SmoothDamp(riseAside, wanted.aside, riseAsideVelocity, TiltSmoothing, Time::Delta());
    hasClimbed = hasClimbed || riseTilt > TinyLength || std::abs(riseAside) > TinyLength;
    if (riseTilt <= TinyLength && std::abs(riseAside) <= TinyLength) {
        riseTilt = riseTiltVelocity = riseAside = riseAsideVelocity = framingShift = shiftVelocity = framingYawShift =
            yawShiftVelocity = 0.0f;
        return lens;
    }
    const Vector3 risen = LensAlong({along.Yaw + riseAside, along.Pitch - riseTilt}, reach);
    // On its way from one place to another round him, the lens may pass where no picture frames him: one turned aside
    // to have him holds its turn there, rather than swing back along the heading, away from him.
    const CameraMath::Heading held{along.Yaw + framingYawShift, along.Pitch + framingShift};
    const CameraMath::Heading framing =
        wanted.tilt > 0.0f || wanted.aside != 0.0f
            ? ShownFraming(along, risen, wanted.largestTurn, wanted.largestShift, wanted.isBodyShown,
                           wanted.isFacedAcross)
                  .value_or(framingYawShift != 0.0f ? held
                                                    : CameraMath::Heading{along.Yaw, along.Pitch - wanted.largestShift})
            : along;
    framingShift =
        Math::SmoothDamp(framingShift, framing.Pitch - along.Pitch, shiftVelocity, TiltSmoothing, Time::Delta());
    framingYawShift =
        Math::SmoothDamp(framingYawShift, framing.Yaw - along.Yaw, yawShiftVelocity, TiltSmoothing, Time::Delta());
    shownPitchShift = framingShift;
    shownYawShift = framingYawShift;
    CameraPose().SetForward(CameraMath::ToCartesian({along.Yaw + shownYawShift, along.Pitch + shownPitchShift}));
    return risen;
}

FollowCameraMode::Climb FollowCameraMode::GentlestClimb(CameraMath::Heading along, float reach, Vector3 lens) const {
    // Beside a wall at a slant, or at a corner, the lens finds room to a side of him, over a shoulder, where the
    // picture looks ahead almost level with him at its lower corner. Where the places near the heading only look down
    // on him, or stand so near that he is a large head and shoulders at the picture's corner, as with his back to a
    // shop front, the lens goes on round him, along the wall, to where the picture looks along the street past him,
    // turned aside of the heading by as much as shows him whole at its side, with nothing between. Squarely against a
    // plain wall there is no such place.
    constexpr int NearSteps = 5;    // aside steps to either side of the heading, turning the picture a little
    constexpr int RoundSteps = 11;  // and on round him, along the wall
    constexpr float GentleEnough = 20.0f * Math::DegreesToRadians;  // of look-down below the heading
    // Of look-down below the heading beyond which the picture shows more pavement than street.
    constexpr float SteepEnough = 32.0f * Math::DegreesToRadians;
    constexpr float SlightTurn = 10.0f * Math::DegreesToRadians;
    // Metres from the lens to the top of his head beyond which some of his helmet is drawn beside the lens.
    constexpr float DrawnRoom = 0.45f;
    // Radians that the lens may climb beyond where the picture looks below the heading: from higher up, the picture
    // must look further down to show his helmet.
    constexpr float LensAboveLook = 12.0f * Math::DegreesToRadians;
    // Radians that a 16:9 picture may turn aside of the heading from round him; a narrower one turns further by as
    // much as the stick stands nearer its middle (`NarrowerThanWide`): a step from an alley's wall, a 4:3 picture turns
    // 47 degrees to have him in between the stick and the buttons where a 16:9 one turns 42.
    constexpr float RoundTurn = 45.0f * Math::DegreesToRadians;
    const Found near = GentlestClimbWithin(along, reach, lens,
                                           {.asideSteps = {0, NearSteps},
                                            .largestTurn = 25.0f * Math::DegreesToRadians,
                                            .largestShift = LargestShownShift});
    if (near.room >= WholeRoom && near.lookDown <= GentleEnough) {
        return near.climb;
    }
    // Backed into a corner, or walked into the wall that the lens stands at, round him there is no room for him from
    // his helmet to his knees. Where there is room for his figure further round, the picture shows him from there,
    // turned as far as it takes to have him beside the way ahead, rather than from inside his helmet.
    struct Round {
        int steps;
        float leastRoom;
        float largestTurn;
    };
    constexpr int CornerSteps = 17;                               // aside steps on round him, out of a corner
    constexpr float CornerTurn = 90.0f * Math::DegreesToRadians;  // that a picture turns, from out of a corner
    for (const Round& within : {Round{RoundSteps, WholeRoom, RoundTurn}, Round{CornerSteps, FigureRoom, CornerTurn}}) {
        const Found round = GentlestClimbWithin(along, reach, lens,
                                                {.asideSteps = {NearSteps + 1, within.steps},
                                                 .largestTurn = within.largestTurn + NarrowerThanWide(),
                                                 .largestShift = GentleEnough,
                                                 .leastRoom = within.leastRoom,
                                                 .highestTilt = GentleEnough + LensAboveLook,
                                                 .isSightChecked = true,
                                                 .isBodyShown = true});
        if (round.clears) {
            return round.climb;
        }
    }
    // Turned down at him, from his head the picture would show him a ghost filling it; from over him it shows him
    // whole, as the player wants.
    if (near.lookDown <= SteepEnough || ShownFraming(along, lens, 0.0f, 0.0f)) {
        return near.climb;
    }
    // Squarely against a plain wall no place clears his helmet but one high over it, from which the picture would show
    // little but the pavement at his feet. The picture looks where the player turned it: the lens rises only as far as
    // still shows the top of his helmet at its foot, with the street beyond, as over a crouched hero or a robot's
    // broad head.
    const Found over =
        GentlestClimbWithin(along, reach, lens, {.largestTurn = SlightTurn, .largestShift = GentleEnough});
    if (over.room >= DrawnRoom) {
        return over.climb;
    }
    // Where that leaves it so near his head that none of it is drawn, standing, the picture would show the street with
    // nothing of him in it. Level with him along the wall the lens finds room, where a picture turned nearly across the
    // heading has him: he stands whole at the wall, his face to the street beside him. Where even that is walled in,
    // the lens stays at his head, and the picture shows the street that he faces. Crouched, his lowered helmet below
    // the lens at his head is seen through, and plainly there, where from along the wall it would be all of him that
    // showed, at the picture's foot.
    if (Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Crouch, false)) {
        return {};
    }
    const Found across = GentlestClimbWithin(along, reach, lens,
                                             {.asideSteps = {NearSteps + 1, CornerSteps},
                                              .largestTurn = CornerTurn + NarrowerThanWide(),
                                              .largestShift = GentleEnough,
                                              .leastRoom = FigureRoom,
                                              .highestTilt = GentleEnough + LensAboveLook,
                                              .isSightChecked = true,
                                              .isBodyShown = true,
                                              .isFacedAcross = true});
    return across.clears ? across.climb : Climb{};
}

float FollowCameraMode::NarrowerThanWide() const {
    constexpr float WideAspect = 16.0f / 9.0f;
    if (!ViewCamera) {
        return 0.0f;
    }
    const float tanHalfHeight = std::tan(ViewCamera->FieldOfView * Math::DegreesToRadians / 2.0f);
    const auto stickEdge = [&](float aspect) { return std::atan(tanHalfHeight * aspect * ClearOfStick); };
    return std::max(stickEdge(WideAspect) - stickEdge(ViewCamera->Aspect()), 0.0f);
}

FollowCameraMode::Found FollowCameraMode::GentlestClimbWithin(CameraMath::Heading along, float reach, Vector3 lens,
                                                              Reach within) const {
    // Of the places round the point looked at that clear his helmet and have it in the picture, the one whose picture
    // looks down the least wins; a step aside must buy a gentler look to be taken; squarely against a wall it finds
    // one only high over his head, looking down on him. Where none clears it, the one that stands furthest from it.
    constexpr float TiltStep = 6.0f * Math::DegreesToRadians;
    constexpr float SteepestPitch = -89.0f * Math::DegreesToRadians;
    constexpr float AsideStep = 8.0f * Math::DegreesToRadians;
    constexpr float AsideCost = 0.4f;  // radians of look-down that each radian aside is worth
    constexpr float TurnCost = 0.3f;   // radians of look-down that each radian that the picture turns aside is worth
    constexpr float CloseCost = 0.5f;  // radians of look-down worth standing off that far rather than at his helmet
    const Vector3 head = GetTargetHeadPos();
    Found best{.lookDown = std::numeric_limits<float>::max()};
    float bestCost = std::numeric_limits<float>::max();
    Climb furthest{.largestTurn = within.largestTurn,
                   .largestShift = within.largestShift,
                   .isBodyShown = within.isBodyShown,
                   .isFacedAcross = within.isFacedAcross};
    float furthestRoom = Vector3::Distance(lens, head);
    for (int step = -within.asideSteps.to; step <= within.asideSteps.to; ++step) {
        if (std::abs(step) < within.asideSteps.from) {
            continue;
        }
        const float aside = static_cast<float>(step) * AsideStep;
        const float highest = std::min(along.Pitch - SteepestPitch, within.highestTilt);
        for (float tilt = step == 0 ? TiltStep : 0.0f; tilt <= highest; tilt += TiltStep) {
            const Vector3 risen = LensAlong({along.Yaw + aside, along.Pitch - tilt}, reach);
            const float room = Vector3::Distance(risen, head);
            if (room < within.leastRoom) {
                continue;
            }
            // What it costs before its picture looks down at all: where that already buys no gentler place than the
            // best found, its framing is not sought, nor one that looks further down than would still buy one.
            const float closeCost = CloseCost * std::max(FigureRoom - room, 0.0f) / FigureRoom;
            const float leastCost = AsideCost * std::abs(aside) + closeCost;
            if (leastCost >= bestCost) {
                continue;
            }
            const std::optional<CameraMath::Heading> framing =
                ShownFraming(along, risen, within.largestTurn, std::min(within.largestShift, bestCost - leastCost),
                             within.isBodyShown, within.isFacedAcross);
            // Level with him along the wall, the lens must not stand in it: where he stands so close that the casts
            // start in the wall, they find nothing of it.
            if (!framing || (within.isSightChecked && !SeesTarget(risen)) ||
                (within.isFacedAcross && IsLensInAWall(risen))) {
                continue;
            }
            if (room < HeadRoom) {
                if (room > furthestRoom) {
                    furthestRoom = room;
                    furthest = {
                        tilt, aside, within.largestTurn, within.largestShift, within.isBodyShown, within.isFacedAcross};
                }
                continue;
            }
            const float lookDown = along.Pitch - framing->Pitch;
            const float cost =
                lookDown + AsideCost * std::abs(aside) + TurnCost * std::abs(framing->Yaw - along.Yaw) + closeCost;
            if (cost < bestCost) {
                bestCost = cost;
                best = {
                    {tilt, aside, within.largestTurn, within.largestShift, within.isBodyShown, within.isFacedAcross},
                    lookDown,
                    room,
                    true};
            }
        }
    }
    return bestCost < std::numeric_limits<float>::max() ? best
                                                        : Found{furthest, LargestShownShift, furthestRoom, false};
}

bool FollowCameraMode::SeesTarget(Vector3 lens) const {
    // Felt with a ball as wide as his shoulder, so that a pillar beside the line hides no half of him.
    constexpr float Shoulder = 0.25f;  // metres
    const CameraCollision& collision = *CameraCollision::Instance();
    const auto hidesHim = [&](Vector3 point) {
        return Physics::SphereCastAll({lens, (point - lens).Normalized()}, Shoulder, Vector3::Distance(lens, point),
                                      Triggers::Ignore)
                   .FindIf([&](const RayHit& hit) {
                       return collision.StopsLens(*hit.Collider) &&
                              !hit.Collider->GetObject().GetTransform().IsInside(Target);
                   }) != nullptr;
    };
    // His helmet, chest and hips, at his own size: a robot is half as tall again.
    constexpr std::array Shares{0.9f, 0.7f, 0.45f};  // of the way from his feet to his head point
    const Vector3 feet = Target->Position();
    const Vector3 head = GetTargetHeadPos();
    return std::ranges::none_of(Shares, [&](float share) { return hidesHim(Vector3::Lerp(feet, head, share)); });
}

std::optional<CameraMath::Heading> FollowCameraMode::ShownFraming(CameraMath::Heading along, Vector3 lens,
                                                                  float largestTurn, float largestShift,
                                                                  bool isBodyShown, bool isFacedAcross) const {
    // The head point is the top of his helmet; its middle shows this far below the middle of the picture, so that
    // the whole helmet stands at the picture's foot, with the street beyond, and between the stick and the buttons,
    // which the controls' panel lays along the sides of the picture's lower half as shares of its width, whatever its
    // shape: the stick's ring reaches in a fifth of the way from the left, the buttons nearly a third from the right.
    // The helmet's middle keeps a helmet's breadth inside that.
    constexpr float HelmetMiddleBelowHead = 0.15f;  // metres
    constexpr float HelmetBelowMiddle = 0.9f;       // of half the picture's height
    constexpr float PitchStep = 1.0f * Math::DegreesToRadians;
    constexpr float YawStep = 1.0f * Math::DegreesToRadians;
    if (!ViewCamera) {
        return std::nullopt;
    }
    const float tanHalfHeight = std::tan(ViewCamera->FieldOfView * Math::DegreesToRadians / 2.0f);
    const float tanHalfWidth = tanHalfHeight * ViewCamera->Aspect();
    // Gone round him, the lens stands off far enough to show him as a figure, and so it does, down to his hips: from
    // high along a wall, his helmet at the picture's foot would leave the rest of him below it.
    constexpr float HipsShare = 0.45f;  // of the way from his feet to his head point
    const Vector3 helmet = GetTargetHeadPos() - Vector3::Up * HelmetMiddleBelowHead;
    const Vector3 hips = Vector3::Lerp(Target->Position(), GetTargetHeadPos(), HipsShare);
    struct Shown {
        bool isAbove = false;    ///< his helmet is in the picture, above its foot
        bool isBetween = false;  ///< and between the stick and the buttons
    };
    const auto shows = [&](CameraMath::Heading shown) {
        const Vector3 forward = CameraMath::ToCartesian(shown);
        const Vector3 right = Vector3::Cross(Vector3::Up, forward).Normalized();
        const Vector3 up = Vector3::Cross(forward, right);
        const Vector3 toHelmet = helmet - lens;
        const float depth = Vector3::Dot(toHelmet, forward);
        const float side = Vector3::Dot(toHelmet, right);
        const Vector3 toHips = hips - lens;
        const bool isAbove =
            depth > 0.0f && Vector3::Dot(toHelmet, up) >= -depth * tanHalfHeight * HelmetBelowMiddle &&
            (!isBodyShown || Vector3::Dot(toHips, up) >= -Vector3::Dot(toHips, forward) * tanHalfHeight);
        return Shown{isAbove, isAbove && side >= -depth * tanHalfWidth * ClearOfStick &&
                                  side <= depth * tanHalfWidth * ClearOfButtons};
    };
    // Lower first, as little as will do; then, where that has him behind the stick or the buttons, turned aside as
    // little as will bring him in between: at a pitch that has him in the picture, turned as `isTurnWorthTrying` tells.
    const auto lowestTurned = [&](const auto& isTurnWorthTrying) -> std::optional<CameraMath::Heading> {
        for (float pitch = along.Pitch; pitch >= along.Pitch - largestShift; pitch -= PitchStep) {
            const Shown ahead = shows({along.Yaw, pitch});
            if (ahead.isBetween) {
                return CameraMath::Heading{along.Yaw, pitch};
            }
            if (!isTurnWorthTrying(ahead, pitch)) {
                continue;
            }
            for (float turn = YawStep; turn <= largestTurn; turn += YawStep) {
                for (const float yaw : {along.Yaw - turn, along.Yaw + turn}) {
                    if (shows({yaw, pitch}).isBetween) {
                        return CameraMath::Heading{yaw, pitch};
                    }
                }
            }
        }
        return std::nullopt;
    };
    const std::optional<CameraMath::Heading> found =
        lowestTurned([](const Shown& ahead, float /*pitch*/) { return ahead.isAbove; });
    // From a lens gone round him along a plain wall at his back, level with him, the picture along the heading looks
    // out over the street past him at every pitch, and only turned towards him, nearly across the heading, does it
    // have him: where it may turn that far, it turns at a pitch whose picture has him when it faces him.
    constexpr float AcrossTheHeading = 60.0f * Math::DegreesToRadians;  // between the heading and the line to him
    const float towardsHelmet = Math::DeltaAngle(along.Yaw * Math::RadiansToDegrees,
                                                 CameraMath::ToSpherical(helmet - lens).Yaw * Math::RadiansToDegrees) *
                                Math::DegreesToRadians;
    if (found || !isFacedAcross || std::abs(towardsHelmet) < AcrossTheHeading ||
        std::abs(towardsHelmet) > largestTurn) {
        return found;
    }
    return lowestTurned([&](const Shown& /*ahead*/, float pitch) {
        return shows({along.Yaw + towardsHelmet, pitch}).isAbove;
    });
}

namespace {

// Metres: the lens is felt as a ball of its own size.
constexpr float LensRadius = 0.15f;

}  // namespace

bool FollowCameraMode::IsWallToLens(const Collider& collider) const {
    return CameraCollision::Instance()->StopsLens(collider) && !collider.GetObject().GetTransform().IsInside(Target);
}

bool FollowCameraMode::IsLensInAWall(Vector3 lens) const {
    return Physics::OverlapSphere(lens, LensRadius, Triggers::Ignore).FindIf([&](const Ref<Collider>& collider) {
        return IsWallToLens(*collider);
    }) != nullptr;
}

Vector3 FollowCameraMode::LensAlong(CameraMath::Heading along, float reach) const {
    // The lens climbs along the wall, beside it: felt with a ball of its own size, it keeps a hand's breadth off it.
    constexpr float Margin = 0.05f;  // metres
    const Vector3 back = -CameraMath::ToCartesian(along);
    float free = reach + Margin;
    // A cast passes through what it starts in: with the point looked at within a ball's breadth of a wall, as with him
    // knocked down against it, the ball would find nothing and carry the lens through the wall into the building. A
    // ray from the point itself still meets the wall's face, and the ball's breadth is kept off it.
    if (IsLensInAWall(cameraTarget)) {
        for (const RayHit& hit : Physics::RaycastAll({cameraTarget, back}, free, Triggers::Ignore)) {
            if (IsWallToLens(*hit.Collider)) {
                free = std::min(free, std::max(hit.Distance - LensRadius, 0.0f));
            }
        }
    }
    for (const RayHit& hit : Physics::SphereCastAll({cameraTarget, back}, LensRadius, free, Triggers::Ignore)) {
        if (IsWallToLens(*hit.Collider)) {
            free = std::min(free, hit.Distance);
        }
    }
    return cameraTarget + back * std::max(free - Margin, 0.0f);
}

void FollowCameraMode::FadeWhatHidesTarget() const {
    std::array<Vector3, BodyHeights.size()> body;
    std::ranges::transform(BodyHeights, body.begin(),
                           [&](float height) { return Target->Position() + Vector3::Up * height; });
    CameraCollision::Instance()->FadeWhatHides(CameraPose().Position(), body);
    constexpr float Knees = 0.45f;
    CameraCollision::Instance()->FadeBodiesHiding(CameraPose().Position(), Target->Position() + Vector3::Up * Knees);
    FadeColumnsNearerThanTarget();
    if (FadesNearLens()) {
        FadeTargetNearLens();
    }
}

namespace {

bool IsColumn(const Bounds& box) {
    return box.Extents.y > std::max(box.Extents.x, box.Extents.z);
}

}  // namespace

void FollowCameraMode::FadeColumnsNearerThanTarget() const {
    // A see-through thing's box stands round its trunk or pole, so the line up the middle of a box taller than it is
    // wide is the column itself; it fades while a point of that line shows in the picture, standing on the ground no
    // further from the lens than the target does: one beside him stands as near to the lens as he does, and as a band
    // from top to bottom over the side of the picture and the buttons there. So does one within a few strides of the
    // lens while a wall holds it close to him. One a stride or two beyond him still stands as such a band where it
    // shows at a side of the picture, over the stick or the buttons, and fades there too; so does one in the middle of
    // the picture that stands at his shoulder, just aside of his way ahead, since it rises right beside him, from his
    // hips to the picture's top, and so does one right behind him, which passes through his figure. What stands
    // further beyond him, or further aside in the middle of the picture, is the place ahead of him, and keeps its
    // look; a crown's ball, over the lens, gives way to it instead. Beside a car
    // is measured to its nose, but a post in the middle of the picture beyond the car's middle, before its bonnet, is
    // what the car runs into, and a ghost of it would leave the player wondering what stops him, so it fades only where
    // it shows at a side, or where it stands just clear of the car's flank.
    static const LayerMask SeeThrough = LayerMask::Of({"Foliage"});
    constexpr float ColumnRadius = 0.3f;   // metres: a column shows once its edge enters the picture
    constexpr float BoxReach = 1.5f;       // metres from a column to the edge of its box
    constexpr float BesideHim = 0.5f;      // metres beyond him on the ground that still stand at his side
    constexpr float AtASide = 2.0f;        // metres beyond him on the ground that still stand at his side, at a side
    constexpr float SideShare = 0.4f;      // of half the picture's width, from its middle, where its sides begin
    constexpr float AtItsShoulder = 0.7f;  // metres aside of its way, beyond which a column beyond it is the street
    constexpr float Broad = 3.0f;          // metres from the lens within which a trunk stands as a broad band
    constexpr int Samples = 7;             // points along a column
    if (!ViewCamera) {
        return;
    }
    const Transform& pose = CameraPose();
    const Vector3 lens = pose.Position();
    const Vector3 ahead = CameraMath::VectorXZ(pose.Forward());
    const auto groundDepth = [&](Vector3 point) { return Vector3::Dot((point - lens).WithY(0.0f), ahead); };
    const float targetDepth = groundDepth(FarEndOfTarget(ahead));
    const float nearerThan = std::max(targetDepth + BesideHim, Broad);
    const float nearerThanAtASide = std::max(targetDepth + AtASide, Broad);
    const std::optional<Vector3> middle = MiddleOfLongTarget();
    const float aheadOfItBeyond = middle ? groundDepth(*middle) : std::numeric_limits<float>::infinity();
    // Across the way ahead, from the target's middle, beyond which a column passes beside it rather than in its way.
    const Vector3 across = Vector3::Cross(Vector3::Up, ahead);
    const Vector3 wayAhead = middle.value_or(Target->Position());
    const float besideItsWay = HalfBreadthOfTarget(across) + ColumnRadius;
    const float halfHeight = std::tan(ViewCamera->FieldOfView * Math::DegreesToRadians / 2.0f);
    const float halfWidth = halfHeight * ViewCamera->Aspect();
    const auto shows = [&](Vector3 point, bool isAtASideOnly) {
        const Vector3 local = pose.InverseTransformPoint(point);
        return local.z > ViewCamera->NearClip && std::abs(local.x) < local.z * halfWidth + ColumnRadius &&
               std::abs(local.y) < local.z * halfHeight + ColumnRadius &&
               (!isAtASideOnly || std::abs(local.x) > local.z * halfWidth * SideShare);
    };
    const CameraCollision& collision = *CameraCollision::Instance();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(lens, nearerThanAtASide + BoxReach, {SeeThrough, Triggers::Ignore})) {
        const Bounds box = collider->WorldBounds();
        const float depth = groundDepth(box.Center);
        if (!IsColumn(box) || depth >= nearerThanAtASide ||
            collision.GetCollisionClass(*collider) != ViewCollision::CollisionClass::IgnoreTransparent) {
            continue;
        }
        const float aside = std::abs(Vector3::Dot(box.Center - wayAhead, across));
        const bool isBesideItsWay = aside > besideItsWay && aside < besideItsWay + AtItsShoulder;
        // Right behind him, it rises out of his shoulders and runs down between his legs: he seems to stand in it.
        const bool isBehindHim = aside <= besideItsWay && depth <= aheadOfItBeyond;
        const bool isAtASideOnly = (depth >= nearerThan || depth > aheadOfItBeyond) && !isBesideItsWay && !isBehindHim;
        for (int sample = 0; sample < Samples; ++sample) {
            const float along = static_cast<float>(sample) / static_cast<float>(Samples - 1);
            if (shows(box.Center.WithY(Math::Lerp(box.Min().y, box.Max().y, along)), isAtASideOnly)) {
                const float offLens = Vector3::Distance(lens.WithY(0.0f), box.Center.WithY(0.0f));
                TransparencyManager::Instance()->UpdateObject(collider->GetObject(), ColumnAlphaAt(offLens, Broad));
                break;
            }
        }
    }
}

float FollowCameraMode::ColumnAlphaAt(float offLens, float broad) {
    // Half faded, a pole or a trunk right by the lens is still a grey band down the picture, and a palm's crown over
    // it a screen of dots: the nearer the lens, the fainter it is drawn, and within an arm's length it gives way
    // whole, as it tells the player nothing of the street that it would hide.
    constexpr float GivesWay = 0.75f;  // metres from the lens to the column's middle
    const float fullyFaded = TransparencyManager::Instance()->TransparencyMax;
    return fullyFaded * Math::InverseLerp(GivesWay, broad, offLens);
}

void FollowCameraMode::FadeTargetNearLens() const {
    // A wall at his back presses the lens against him, and drawn whole he would fill the view ahead: he fades as a
    // passer-by in the way does, evenly, so the street shows through him and his shape still tells where he stands.
    // The nearer the lens, the more of the picture he fills, and the fainter he is drawn: at his helmet, what is left
    // of him beside the lens is a trace, not a see-through back or a cape's flake over the street.
    constexpr float NearLens = 1.25f;  // metres from his body
    constexpr float Pressed = 0.6f;    // metres: the lens at his helmet or shoulders
    constexpr float PressedAlpha = 0.4f;
    const float distance = LensDistanceFromTarget(CameraPose().Position());
    if (distance < NearLens) {
        TransparencyManager& fading = *TransparencyManager::Instance();
        const float alpha =
            Math::Lerp(PressedAlpha, fading.TransparencyMax, Math::InverseLerp(Pressed, NearLens, distance));
        // Knocked down, he is followed by his ragdoll's hips, and drawn by the body that holds their skeleton.
        constexpr int SkeletonDepth = 2;  // from the hips up to the body
        Ref<Transform> drawn = Target;
        for (int up = 0;
             up < SkeletonDepth && TransparencyManager::RenderersOf(drawn->GetObject()).empty() && drawn->Parent();
             ++up) {
            drawn = drawn->Parent();
        }
        fading.UpdateObject(drawn->GetObject(), std::min(alpha, fading.TransparencyMax));
    }
}

Vector3 FollowCameraMode::FarEndOfTarget(Vector3 /*ahead*/) const {
    return Target->Position();
}

float FollowCameraMode::HalfBreadthOfTarget(Vector3 /*across*/) const {
    constexpr float Shoulders = 0.3f;  // metres from his middle
    return Shoulders;
}

float FollowCameraMode::LensDistanceFromTarget(Vector3 lens) const {
    constexpr float Hips = 0.9f;
    constexpr float Crown = 1.8f;
    const float height = std::clamp(lens.y - Target->Position().y, Hips, Crown);
    return Vector3::Distance(lens, Target->Position() + Vector3::Up * height);
}

void FollowCameraMode::KeepOutOfWalls() {
    // The walls were measured in the last physics step, along the forward that the camera had then. Turned since, it
    // would swing into a wall beside him, and show nothing but that wall, until the next steps drew it in.
    constexpr float Slack = 0.01f;     // what the steps' easing is left to take up
    constexpr float LeastTurn = 1.0f;  // degrees
    if (Vector3::Angle(stepForward, CameraPose().Forward()) < LeastTurn) {
        return;
    }
    AskCollision();
    if (collisionDistance < targetDistance - Slack) {
        targetDistance = collisionDistance;
    }
    if (collisionTargetDist < currCollisionTargetDist - Slack) {
        currCollisionTargetDist = collisionTargetDist;
        collisionTargetVelocity = 0.0f;
        UpdateDistance();
    }
}

Vector3 FollowCameraMode::KeepLensOutOfWalls(Vector3 lens) const {
    constexpr float Step = 0.04f;         // metres
    constexpr float LongestShift = 0.6f;  // beyond it the lens is left where it is
    if (!ViewCamera || !DoesNearPlaneCutAWall(lens)) {
        return lens;
    }
    const Transform& pose = CameraPose();
    // A shift that brought the lens into his head, or past it, would trade the inside of a wall for the inside of his
    // helmet, or for a picture without him.
    const Vector3 head = GetTargetHeadPos();
    const float nearestToHead = std::min(HeadRoom, Vector3::Distance(lens, head));
    const auto keepsHim = [&](Vector3 shifted) {
        return Vector3::Distance(shifted, head) >= nearestToHead &&
               Vector3::Dot(head - shifted, pose.Forward()) >=
                   std::min(Vector3::Dot(head - lens, pose.Forward()), 0.0f);
    };
    const std::array ways{pose.Forward(), -pose.Right(), pose.Right(), pose.Up(), -pose.Up()};
    for (float shift = Step; shift <= LongestShift; shift += Step) {
        for (const Vector3 way : ways) {
            const Vector3 shifted = lens + way * shift;
            if (keepsHim(shifted) && !DoesNearPlaneCutAWall(shifted)) {
                return shifted;
            }
        }
    }
    // Flung against a wall faster than the steps draw the camera in, he may leave it no such shift: the inside of a
    // wall is worse than him drawn faded close by, so the lens comes in along its line towards the point that it
    // looks at, which the walls leave clear, as far as clears the wall.
    const float toTarget = Vector3::Distance(lens, cameraTarget);
    for (float shift = Step; shift < toTarget; shift += Step) {
        const Vector3 shifted = Vector3::Lerp(lens, cameraTarget, shift / toTarget);
        if (!DoesNearPlaneCutAWall(shifted)) {
            return shifted;
        }
    }
    return lens;
}

bool FollowCameraMode::DoesNearPlaneCutAWall(Vector3 lens) const {
    constexpr float HalfThickness = 0.005f;  // metres
    const Camera& camera = *ViewCamera;
    const float halfHeight = camera.NearClip * std::tan(camera.FieldOfView * Math::DegreesToRadians / 2.0f);
    const Vector3 halfSize{halfHeight * camera.Aspect(), halfHeight, HalfThickness};
    const CameraCollision& collision = *CameraCollision::Instance();
    const List<Ref<Collider>> cut = Physics::OverlapBox(lens + CameraPose().Forward() * camera.NearClip, halfSize,
                                                        CameraPose().Rotation(), Triggers::Ignore);
    return cut.FindIf([&](const Ref<Collider>& collider) { return collision.StopsLens(*collider); }) != nullptr;
}

void FollowCameraMode::KeepOutOfTarget() {
    // With his back close to a wall and the view turned up, the walls let the camera in to just behind his helmet.
    constexpr float Clearance = 0.1f;  // metres between the lens and him
    const auto isHim = [&](const Collider& collider) { return collider.GetObject().GetTransform().IsInside(Target); };
    const Vector3 back = -CameraPose().Forward();
    const List<Ref<Collider>> atLens =
        Physics::OverlapSphere(cameraTarget + back * targetDistance, Clearance, Triggers::Ignore);
    if (!atLens.FindIf([&](const Ref<Collider>& collider) { return isHim(*collider); })) {
        return;
    }
    // A cast that starts in him finds no way out of him, and leaves the camera where it is.
    const List<RayHit> hits = Physics::SphereCastAll({cameraTarget, back}, Clearance, targetDistance, Triggers::Ignore);
    if (const RayHit* body = hits.FindIf([&](const RayHit& hit) { return isHim(*hit.Collider); })) {
        targetDistance = body->Distance;
    }
}

}  // namespace Game::Cameras
