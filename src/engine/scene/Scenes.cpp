/*
 * Offers the `SceneDirector` to game code as free functions. Loads and unloads are put in the
 * director's lists to be carried out later, while `LoadNow` calls it directly. Names are checked
 * before a load is queued, so a wrong one throws at the caller.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Time.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/runtime/SceneDirector.h"

namespace Engine::Scenes {

namespace {

SceneDirector& Director() {
    return SystemOf<SceneDirector>();
}

std::string Existing(std::string_view name) {
    if (!Exists(name)) {
        throw Error("there is no scene \"{}\"", name);
    }
    return std::string(name);
}

// The object returned is the scene's anchor: its name is the scene's, and its children are the
// scene's top objects.
SceneObject& LoadedScene(std::string_view name) {
    if (!IsLoaded(name)) {
        throw Error("the scene \"{}\" is not loaded", name);
    }
    return *Director().Find(name);
}

}  // namespace

bool Exists(std::string_view name) {
    return Content::HasDocument(fmt::format("scenes/{}", name));
}

bool IsLoaded(std::string_view name) {
    return static_cast<bool>(Director().Find(name));
}

void Load(std::string_view name, LoadMode mode) {
    // A plain load is a background load that starts out at `ReadyProgress`.
    LoadInBackground(name, mode)->Progress = SceneLoad::ReadyProgress;
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode) {
    // The caller and the director share one `SceneLoad`, so `IsHeld` set by the caller reaches the
    // director, and progress is visible to the caller.
    return Director().Loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{Existing(name), mode}));
}

void LoadNow(std::string_view name, LoadMode mode) {
    Director().LoadNow(Existing(name), mode);
}

void Unload(std::string_view name) {
    Director().Unloads.push_back(Director().Find(name));
}

const std::string& ActiveName() {
    return Director().Active->Name();
}

void SetActive(std::string_view name) {
    Director().Active = LoadedScene(name);
}

List<Ref<SceneObject>> TopObjects(std::string_view name) {
    List<Ref<SceneObject>> objects;
    for (const Ref<Transform>& top : LoadedScene(name).GetTransform().Children()) {
        objects.push_back(top->GetObject());
    }
    return objects;
}

float SecondsSinceLoad() {
    // The subtraction comes before the cast, so only the difference is narrowed to float.
    return static_cast<float>(Time::ExactNow() - Director().LoadTime);
}

Signal<const std::string&>& Unloaded() {
    return Director().Unloaded;
}

Signal<const std::string&>& Loaded() {
    return Director().Loaded;
}

}  // namespace Engine::Scenes
