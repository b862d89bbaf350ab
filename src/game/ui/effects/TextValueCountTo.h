#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Game {

/// Rolls the number in a label to a new one, also in a pause.
class TextValueCountTo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TextValueCountTo>& type);

    Engine::Ref<Engine::Label> text;
    float countDeltaTime = 0.025f;  ///< the least seconds between two changes of the text

    /// Counts from the number shown, or from 0 if the text is none.
    void newValueTo(std::int64_t value, float seconds, float delay);

protected:
    void OnFrame() override;

private:
    Engine::Routine BeginAfter(std::int64_t value, float seconds, float delay);

    float currentCountTime = 0.0f;
    double currentValue = 0.0;
    float duration = 0.0f;
    std::int64_t valueTo = 0;
    float time = 0.0f;
};

}  // namespace Game
