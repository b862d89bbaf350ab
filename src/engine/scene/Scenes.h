#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Signal.h"

namespace Engine {

class SceneObject;

enum class LoadMode {
    Single,    ///< replaces every loaded scene and becomes the active one
    Additive,  ///< joins the loaded scenes
};

/// A scene on its way in.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    std::string Name;
    LoadMode Mode = LoadMode::Single;
    bool IsHeld = false;    ///< set it to keep the scene waiting at `ReadyProgress`; clear it to let the scene in
    float Progress = 0.0f;  ///< 1 once the scene's objects are created
    bool IsDone = false;
    Signal<> Completed;
};

/// The loaded scenes. A scene's name is that of its file in content/scenes/. Changes take effect at the end of the
/// frame.
namespace Scenes {

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);

/// Both throw at once for a scene that does not exist.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);

/// For the program's start and for tests, between frames only.
void LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

void Unload(std::string_view name);

/// The active scene receives new objects that have no parent.
const std::string& ActiveName();
void SetActive(std::string_view name);

List<Ref<SceneObject>> TopObjects(std::string_view name);

/// Scaled seconds since the last single load.
float SecondsSinceLoad();

/// After a scene's objects are destroyed, and before those of the next are created.
Signal<const std::string&>& Unloaded();

/// After a scene's objects are created, and before they start.
Signal<const std::string&>& Loaded();

}  // namespace Scenes

}  // namespace Engine
