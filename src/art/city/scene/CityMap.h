#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Art {

class CityPlan;

/// The city from straight above, in flat colours. It spans the whole world about the origin, with north at the top.
class CityMap final : public Engine::Texture {
public:
    static void Describe(Engine::TypeBuilder<CityMap>& type);

    Engine::Ref<CityPlan> Plan;
    int Resolution = 2048;  ///< pixels along each side

    Engine::Color Sea;
    Engine::Color Road;
    Engine::Color Paved;
    Engine::Color Grass;
    Engine::Color Sand;
    Engine::Color LowRoof;
    Engine::Color HighRoof;
    float HighRoofHeight = 60.0f;  ///< metres

    int Width() const override { return Resolution; }
    int Height() const override { return Resolution; }

protected:
    void Generate(Engine::Image& picture) const override;
    bool IsReleasedOnceDrawn() const override { return true; }
};

}  // namespace Art
