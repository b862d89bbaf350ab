#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Routine.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Pellum::Framework {

namespace Stitcher {

/// Gives the avatar a copy of each skinned mesh in the clothing, bound to the avatar's bones of the same names.
Engine::SceneObject& Stitch(const Engine::SceneObject& clothing, Engine::SceneObject& avatar);

}  // namespace Stitcher

/// The phone's vibrator. Times are milliseconds.
namespace Vibration {

void Vibrate();
void Vibrate(int milliseconds);

/// Pauses and pulses in turn, repeated from an index, or not at all with -1.
void Vibrate(const Engine::List<int>& pattern, int repeat);
void Cancel();

constexpr bool HasVibrator() {
    return true;
}

constexpr bool isAndroid() {
    return true;
}

}  // namespace Vibration

namespace BotName {

/// The 860 names of content/config/BotNames.json; some stand there twice.
const Engine::List<std::string>& botName();
const std::string& GetRandomBotName();

}  // namespace BotName

/// The base of assets that are filled from a database.
class DB_Base : public Engine::DataAsset {
public:
    virtual Engine::Routine PullDatabase();
    virtual bool CheckDatabase() { return false; }
};

}  // namespace Pellum::Framework
