#include "game/camera/config/Configs.h"

#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

constexpr RangeParam FieldOfViewRange{60, 20, 100};
constexpr RangeParam DistanceRange{2, 0, 10};
constexpr RangeParam YawSpeedRange{8, 0, 10};
constexpr RangeParam PitchSpeedRange{5, 0, 10};
constexpr RangeParam SteepestDownRange{80, 0, 80};
constexpr RangeParam SteepestUpRange{-80, -80, 0};

ModeTables AllAlike(std::initializer_list<const char*> modes, const ParamTable& table) {
    ModeTables tables;
    for (const char* mode : modes) {
        tables[mode] = table;
    }
    return tables;
}

/// What the cameras that follow something have in common.
ParamTable FollowTable() {
    return {{"FOV", FieldOfViewRange},
            {"Distance", DistanceRange},
            {"RotationSpeedX", YawSpeedRange},
            {"RotationSpeedY", PitchSpeedRange},
            {"RotationYMax", SteepestDownRange},
            {"RotationYMin", SteepestUpRange},
            {"TargetOffset", Vector3::Zero},
            {"FollowCoef", RangeParam{1, 0, 10}},
            {"Spring", RangeParam{0, 0, 1}},
            {"DefaultYRotation", RangeParam{0, -80, 80}},
            {"AutoYRotation", RangeParam{0, 0, 1}},
            {"DeadZone", Vector2::Zero}};
}

ParamTable TravelTable() {
    ParamTable table = FollowTable();
    table["WhenRotateSpeed"] = RangeParam{20, 0, 300};
    table["SpeedRollback"] = RangeParam{0.03f, 0.001f, 1};
    table["AutoResetTimeout"] = RangeParam{1, 0, 360};
    table["AutoTurnMinSpeed"] = RangeParam{5, 0.1f, 720};
    table["AutoTurnMaxSpeed"] = RangeParam{180, 1, 720};
    table["AutoTurnAcceleration"] = RangeParam{1.1f, 1, 10};
    table["AutoReset"] = true;
    table["Orthographic"] = false;
    return table;
}

}  // namespace

REGISTER_CLASS(ThirdPersonConfig);
REGISTER_CLASS(ThirdPersonConfigBIG);
REGISTER_CLASS(CarConfig);
REGISTER_CLASS(FlyConfig);
REGISTER_CLASS(DeadConfig);
REGISTER_CLASS(LookAtConfig);
REGISTER_CLASS(FPSConfig);
REGISTER_CLASS(DebugConfig);
REGISTER_CLASS(EmptyConfig);
REGISTER_CLASS(CollisionConfig);

ModeTables ThirdPersonConfig::BuiltInTables() const {
    ParamTable table = FollowTable();
    table["Orthographic"] = false;
    ModeTables tables = AllAlike({"Default", "Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot",
                                  "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"},
                                 table);
    const auto change = [&](std::initializer_list<const char*> modes, const char* key, float value) {
        for (const char* mode : modes) {
            std::get<RangeParam>(tables.At(mode).At(key)).value = value;
        }
    };
    change({"Aim", "MeleeAim"}, "FOV", 40);
    change({"Aim", "MeleeAim", "WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"},
           "FollowCoef", 0);
    change({"SuperFlyNearWalls"}, "RotationYMax", 50);
    change({"SuperFlyNearWalls"}, "RotationYMin", -50);
    return tables;
}

ModeTables CarConfig::BuiltInTables() const {
    return AllAlike({"Default", "Bike", "Tank", "Helicopter"}, TravelTable());
}

ModeTables FlyConfig::BuiltInTables() const {
    ParamTable table = TravelTable();
    table.Remove("DefaultYRotation");
    return AllAlike({"Default", "Glide"}, table);
}

ModeTables DeadConfig::BuiltInTables() const {
    return AllAlike({"Default"}, {{"FOV", FieldOfViewRange},
                                  {"Distance", DistanceRange},
                                  {"RotationSpeed", RangeParam{0.5f, -10, 10}},
                                  {"Angle", RangeParam{50, 0, 80}},
                                  {"TargetOffset", Vector3::Zero},
                                  {"Collision", true},
                                  {"Orthographic", false}});
}

ModeTables LookAtConfig::BuiltInTables() const {
    return AllAlike({"Default"}, {{"FOV", FieldOfViewRange}, {"InterpolateTarget", true}, {"Orthographic", false}});
}

ModeTables FPSConfig::BuiltInTables() const {
    return AllAlike({"Default", "Crouch"}, {{"FOV", FieldOfViewRange},
                                            {"RotationSpeedX", YawSpeedRange},
                                            {"RotationSpeedY", PitchSpeedRange},
                                            {"RotationYMax", SteepestDownRange},
                                            {"RotationYMin", SteepestUpRange},
                                            {"TargetOffset", Vector3::Zero},
                                            {"Orthographic", false},
                                            {"HideTarget", true}});
}

ModeTables DebugConfig::BuiltInTables() const {
    return AllAlike({"Default"}, {{"FOV", FieldOfViewRange},
                                  {"Orthographic", false},
                                  {"RotationSpeedX", YawSpeedRange},
                                  {"RotationSpeedY", PitchSpeedRange},
                                  {"MoveSpeed", RangeParam{0.5f, 0, 1}}});
}

ModeTables EmptyConfig::BuiltInTables() const {
    return AllAlike({"Default"}, {{"Orthographic", false}});
}

ModeTables CollisionConfig::BuiltInTables() const {
    return AllAlike({"Default", "Transformer"},
                    {{"MinDistance", RangeParam{0.5f, 0, 10}},
                     {"ReturnSpeed", RangeParam{0.4f, 0, 1}},
                     {"ClipSpeed", RangeParam{0.05f, 0, 1}},
                     {"IgnoreCollisionTag", std::string("Player")},
                     {"TransparentCollisionTag", std::string("CameraTransparent")},
                     {"TargetSphereRadius", RangeParam{0.5f, 0, 1}},
                     {"RaycastTolerance", RangeParam{0.5f, 0, 1}},
                     {"TargetClipSpeed", RangeParam{0.1f, 0, 1}},
                     {"ReturnTargetSpeed", RangeParam{0.1f, 0, 1}},
                     {"SphereCastRadius", RangeParam{0.1f, 0, 1}},
                     {"SphereCastTolerance", RangeParam{0.5f, 0, 1}},
                     {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
                     {"ConeRadius", Vector2{0.5f, 1.0f}},
                     {"ConeSegments", RangeParam{3, 3, 10}},
                     {"HeadOffset", RangeParam{1.6f, 0, 10}},
                     {"NearClipPlane", RangeParam{0.01f, 0, 1}}});
}

}  // namespace Game::Cameras
