#pragma once

namespace Game::Shop {

/// The places in the shop's room for the camera, the dummy and a displayed item.
enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh,
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// What the dummy does; the values are those of its animator's parameter.
enum class PreviewAnimType {
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowOff,
    AXE,
    JetFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick,
};

}  // namespace Game::Shop
