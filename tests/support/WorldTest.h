#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"

/// A test in a fresh world. It fails if an error is logged that it does not take with `TakeErrors`.
class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// A live copy of a template that is written in place.
    static Engine::SceneObject& Spawn(std::string_view templateJson) {
        static int templatesMade = 0;
        const std::string path = fmt::format("tests/{}/Spawned", ++templatesMade);
        Engine::Content::Provide(path, templateJson);
        return Engine::Instantiate(Engine::Template::Load(path));
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            world.RunFrame();
        }
    }

    void RunSteps(int count) {
        for (const std::int64_t last = Engine::Time::StepCount() + count; Engine::Time::StepCount() < last;) {
            world.RunFrame();
        }
    }

    /// The errors logged since the last call.
    Engine::List<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    Engine::List<std::string> errors;
    Engine::Log::Listener listener{[this](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error) {
            errors.emplace_back(text);
        }
    }};

protected:
    Engine::World world;
};
