#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Game {

/// Makes the blending canvas on its object follow the screen's height, or its width on a screen twice as high as wide.
class FixCanvasScaler final : public Engine::Component {
protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Canvas> canvasScaler;  ///< the one on this object
};

}  // namespace Game
