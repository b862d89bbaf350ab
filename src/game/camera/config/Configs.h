#pragma once

#include "game/camera/config/Config.h"

namespace Game::Cameras {

// The stores of the camera's modes and of its collision. Each is only its built-in tables.

class ThirdPersonConfig : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

/// The same tables, under a text of its own.
class ThirdPersonConfigBIG final : public ThirdPersonConfig {};

class CarConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class FlyConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class DeadConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class LookAtConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class FPSConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class DebugConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class EmptyConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class CollisionConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

}  // namespace Game::Cameras
