/*
 * Declares three camera stores that differ from one another only in the built-in mode tables each
 * one hands to `Config`.
 */
#pragma once

#include "game/camera/config/Config.h"

namespace Game::Cameras {

class OrbitConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class RPGConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

class RTSConfig final : public Config {
protected:
    ModeTables BuiltInTables() const override;
};

}  // namespace Game::Cameras
