#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Gives a scene its lighting. Of several, the one enabled last holds, so a room can bring its own while it is shown.
class Atmosphere final : public Component {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    Engine::Lighting Lighting;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
