#pragma once

#include "engine/base/TypeName.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "game/core/CoreLinks.h"
#include "game/services/store/IAPController.h"
#include "tests/support/WorldTest.h"

/// Keeps what outlives a world from leaking between tests. A base, so that it also outlasts the world's last hooks.
class FreshInstallation {
protected:
    FreshInstallation() {
        Engine::DataFolder::Close();
        Engine::WallClock::Set(Engine::DateTime(2030, 5, 20, 12));
    }

    ~FreshInstallation() {
        if (programLinks) {
            Game::CoreLinks::Get() = std::move(*programLinks);
        }
        Engine::DataFolder::Close();
        Engine::WallClock::FollowSystemClock();
    }

    /// Cuts game/core off from the folders above it, for this test, and offers their places to the test.
    Game::CoreLinks& OwnLinks() {
        // They are moved aside, because a copy of a signal would not take its listeners.
        if (!programLinks) {
            programLinks = std::exchange(Game::CoreLinks::Get(), {});
        }
        return Game::CoreLinks::Get();
    }

private:
    std::optional<Game::CoreLinks> programLinks;
};

/// A test in a fresh world, with nothing stored and the wall clock stopped at noon on 20 May 2030.
class GameTest : protected FreshInstallation, public WorldTest {
protected:
    // The store's grants last for a process, and would reach the wallet of a world that a test before has ended.
    GameTest() { Game::IAPController::ForgetGrants(); }

    /// A new object at the top of the scene with just this component.
    template <class T>
    static T& Make(Engine::Vector3 position = {}) {
        Engine::SceneObject& object = Engine::SceneObject::Create(Engine::ShortTypeName(typeid(T)));
        object.GetTransform().SetPosition(position);
        return object.Add<T>();
    }

    /// A template that is written in place, under a name of its own.
    static Engine::SceneObject& TemplateNamed(const std::string& name, std::string_view json = "{}") {
        Engine::Content::Provide("tests/" + name, json);
        return Engine::Template::Load("tests/" + name);
    }

    /// Replaces the scene with an empty one.
    static void ChangeScene() {
        Engine::Content::Provide("scenes/Empty", R"({"objects": {}})");
        Engine::Scenes::LoadNow("Empty");
    }
};
