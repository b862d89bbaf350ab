#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A trigger inside a building. A hero who gets into it is put on open ground nearby, if any can be found.
class DontGoTrowBuilding final : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game
