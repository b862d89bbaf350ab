// Feeds libFuzzer's texts to every camera store as the player's own configuration file. A store may log and skip
// what it cannot use, but it must read the rest and then blend into each of its modes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "game/camera/config/Configs.h"
#include "game/camera/utilities/IO.h"
#include "kit/camera/KitConfigs.h"

using namespace Engine;
using namespace Game::Cameras;

namespace {

template <class... Stores>
List<Config*> MakeStores() {
    SceneObject& holder = SceneObject::Create("Stores");
    return {&holder.Add<Stores>()...};
}

/// Reads every current value by its own kind, as the camera modes do.
void ReadCurrentValues(const Config& store) {
    for (const auto& [key, param] : store.Params.At(Config::DefaultMode)) {
        switch (param.Type()) {
            case ConfigValue::Range:
                static_cast<void>(store.GetFloat(key));
                break;
            case ConfigValue::Vector3:
                static_cast<void>(store.GetVector3(key));
                break;
            case ConfigValue::Vector2:
                static_cast<void>(store.GetVector2(key));
                break;
            case ConfigValue::Bool:
                static_cast<void>(store.GetBool(key));
                break;
            case ConfigValue::String:
                static_cast<void>(store.GetString(key));
                break;
            case ConfigValue::Selection:
                static_cast<void>(store.GetSelection(key));
                break;
        }
    }
}

void BlendThroughEveryMode(Config& store) {
    List<std::string> modes;
    for (const auto& [mode, table] : store.Params) {
        modes.push_back(mode);
    }
    for (const std::string& mode : modes) {
        store.SetCameraMode(mode);
        store.StepBlend();
        ReadCurrentValues(store);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz-camera-config-" + std::to_string(getpid()));
    static const bool isOpen = (DataFolder::Open(folder), true);
    static const List<Config*> stores =
        MakeStores<ThirdPersonConfig, CarConfig, FlyConfig, DeadConfig, LookAtConfig, FPSConfig, DebugConfig,
                   EmptyConfig, CollisionConfig, OrbitConfig, RPGConfig, RTSConfig>();
    static_cast<void>(isOpen);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Config* store : stores) {
        IO::WriteTextFile(store->DefaultConfigPath(), text);
        store->LoadDefault();
        BlendThroughEveryMode(*store);
    }
    return 0;
}
