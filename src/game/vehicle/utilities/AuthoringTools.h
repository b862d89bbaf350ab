#pragma once

// Tools for whoever builds scenes. The game never calls them.

#include <string>

#include "engine/scene/Component.h"

namespace Game {

/// Gives an object and everything below it one tag.
class ConvertBuildingTag final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConvertBuildingTag>& type);

    std::string TagKey = "Building";

    void ConvertBuilding();
};

/// Adds one kind of pedestrian to the weight marker on its object.
class AddNPC final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AddNPC>& type);

    Engine::Ref<Engine::SceneObject> Prefab;
    float Percent = 0.0f;

    void Add();
};

/// A stress test: makes many copies of a template, and switches a hundred of them at random in every frame.
class Spawner final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Spawner>& type);

    Engine::Ref<Engine::SceneObject> m_Prefab;
    int count = 10000;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::List<Engine::Ref<Engine::SceneObject>> copies;
};

}  // namespace Game
