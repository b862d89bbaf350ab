/*
 * Holds the look of a mark as values that its users can read but not change: the fields start with
 * usable defaults, `Describe` opens them to reflection, and the getters hand out copies.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
// Naming the class is enough here, since the header holds sprites only through `Ref`.
class Sprite;
}

namespace Game::MiniMap2 {

/// A look that `MarkForMiniMap::Setup` takes on. The mark says what each value means.
class MarkMiniMapConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<MarkMiniMapConfig>& type);

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    Engine::Ref<Engine::Sprite> ArrowIcon() const { return arrowIcon; }
    bool RotateArrow() const { return rotateArrow; }
    bool FullMapArrow() const { return fullMapArrow; }
    float NotFullMapVisibleRange() const { return notFullMapVisibleRange; }
    Engine::Color IconColor() const { return iconColor; }
    float IconScale() const { return iconScale; }
    float ArrowScale() const { return arrowScale; }
    float SortLayer() const { return sortLayer; }
    bool HighLight() const { return highLight; }
    float HighLightScale() const { return highLightScale; }
    int ScaleCounterReduction() const { return scaleCounterReduction; }

private:
    // Both sprites start as empty references, so a config in which nothing was set has scales and
    // a colour but no picture to give.
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::Sprite> arrowIcon;
    bool rotateArrow = true;
    bool fullMapArrow = true;
    float notFullMapVisibleRange = 0.0f;
    Engine::Color iconColor = Engine::Color::White;
    float iconScale = 20.0f;
    float arrowScale = 90.0f;
    float sortLayer = 0.0f;
    bool highLight = false;
    float highLightScale = 1.0f;
    int scaleCounterReduction = 8;
};

}  // namespace Game::MiniMap2
