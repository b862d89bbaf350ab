/*
 * Supplies the built-in parameters of three camera configurations as tables keyed by mode name.
 * The orbit camera lists its own table, while the RPG and RTS cameras start from a common overhead
 * table and add to it. Parameters are found by text keys, so a misspelt key still compiles and
 * simply becomes another entry.
 */
#include "kit/camera/KitConfigs.h"

#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

/// What the cameras that look down from above have in common.
ParamTable OverheadTable() {
    // A range holds the starting value, then the lowest and the highest: the field of view starts
    // at 60 and may run from 20 to 100. `DistanceMin` and `DistanceMax` are parameters too,
    // starting at 2 and 50 around a distance of 10.
    return {{"FOV", RangeParam{60, 20, 100}},
            {"Distance", RangeParam{10, 0, 100}},
            {"DistanceMin", RangeParam{2, 0, 100}},
            {"DistanceMax", RangeParam{50, 0, 100}},
            {"ZoomSpeed", RangeParam{0.5f, 0, 10}},
            {"EnableZoom", true},
            {"DefaultAngleX", RangeParam{45, -180, 180}},
            {"EnableRotation", true},
            {"RotationSpeed", RangeParam{8, 0, 10}},
            {"AngleY", RangeParam{50, 0, 85}},
            {"AngleZoomMin", RangeParam{50, 0, 85}},
            {"Orthographic", false},
            {"OrthoMin", RangeParam{1, 0, 100}},
            {"OrthoMax", RangeParam{50, 0, 100}}};
}

}  // namespace

REGISTER_CLASS(OrbitConfig);

ModeTables OrbitConfig::BuiltInTables() const {
    // One low and high pair serves three axes. The `DragLimits` switch starts off.
    constexpr Vector2 DragLimit{-10.0f, 10.0f};
    // The ranges of `RotationYMax` and `RotationYMin` meet at 0, so within them the minimum cannot
    // pass the maximum.
    const ParamTable table{{"FOV", RangeParam{60, 20, 100}},
                           {"ZoomSpeed", RangeParam{2, 0, 10}},
                           {"RotationSpeedX", RangeParam{8, 0, 10}},
                           {"RotationSpeedY", RangeParam{5, 0, 10}},
                           {"PanSpeed", RangeParam{1, 0, 10}},
                           {"RotationYMax", RangeParam{90, 0, 90}},
                           {"RotationYMin", RangeParam{-90, -90, 0}},
                           {"DragLimits", false},
                           {"DragLimitX", DragLimit},
                           {"DragLimitY", DragLimit},
                           {"DragLimitZ", DragLimit},
                           {"DisablePan", false},
                           {"DisableZoom", false},
                           {"DisableRotation", false},
                           {"TargetInterpolation", RangeParam{0.5f, 0, 1}},
                           {"Orthographic", false}};
    return {{DefaultMode, table}};
}

REGISTER_CLASS(RPGConfig);

ModeTables RPGConfig::BuiltInTables() const {
    // The table is returned by value, so the additions below do not reach the RTS camera.
    ParamTable table = OverheadTable();
    table["TargetOffset"] = Vector3::Zero;
    table["Spring"] = RangeParam{0, 0, 1};
    table["DeadZone"] = Vector2::Zero;
    // Both modes start with equal values; a difference for `Interior` has to be made on a separate
    // copy.
    return {{DefaultMode, table}, {"Interior", table}};
}

REGISTER_CLASS(RTSConfig);

ModeTables RTSConfig::BuiltInTables() const {
    ParamTable table = OverheadTable();
    table["GroundOffset"] = RangeParam{0, -100, 100};
    table["FollowTargetY"] = true;
    // Moving by drag, screen border and keys all start enabled, and neither axis starts disabled.
    table["DraggingMove"] = true;
    table["ScreenBorderMove"] = true;
    // The lower bound is 1, so the range leaves out a border of zero width.
    table["ScreenBorderOffset"] = RangeParam{10, 1, 500};
    table["ScreenBorderSpeed"] = RangeParam{1, 0, 10};
    table["KeyMove"] = true;
    table["MoveSpeed"] = RangeParam{1, 0, 10};
    table["MapCenter"] = Vector2::Zero;
    table["MapSize"] = Vector2{100.0f, 100.0f};
    table["SoftBorder"] = RangeParam{5, 0, 20};
    table["DisableHorizontal"] = false;
    table["DisableVertical"] = false;
    table["DragMomentum"] = RangeParam{1, 0, 3};
    return {{DefaultMode, table}};
}

}  // namespace Game::Cameras
