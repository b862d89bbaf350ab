/*
 * Declares a beam whose colour is a choice among five material sets and whose shape is shared by
 * four lines. `ChangeColor` finds its set through `MaterialsOf`, while `SetPosition` and
 * `SetWidth` go through `Lines` and give each line the same values.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Pellum::Framework {

enum class LineRenderEffectColor { Red, Blue, White, Pink, Green };

// One colour's look, with a material for each of the four lines; the names match those of the
// lines.
struct LineRenderEffectMaterial {
    static void Describe(Engine::TypeBuilder<LineRenderEffectMaterial>& type);

    Engine::Ref<Engine::Material> MaskBeam;
    Engine::Ref<Engine::Material> FrontBeam;
    Engine::Ref<Engine::Material> BackBeam;
    Engine::Ref<Engine::Material> BackBeamSecond;
};

/// A beam of four lines, one over another, in one of five colours.
class LineRenderEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LineRenderEffect>& type);

    Engine::Ref<Engine::SceneObject> bg;  ///< holds the lines
    Engine::Ref<Engine::LineRenderer> maskBeam;
    Engine::Ref<Engine::LineRenderer> frontBeam;
    Engine::Ref<Engine::LineRenderer> backBeam;
    Engine::Ref<Engine::LineRenderer> backBeamSecond;
    LineRenderEffectMaterial redRenderEffectMaterial;
    LineRenderEffectMaterial blueRenderEffectMaterial;
    LineRenderEffectMaterial whiteRenderEffectMaterial;
    LineRenderEffectMaterial pinkRenderEffectMaterial;
    LineRenderEffectMaterial greenRenderEffectMaterial;

    void ChangeColor(LineRenderEffectColor color);
    void Show();
    void Hide();
    void SetPosition(int index, Engine::Vector3 point);
    void SetWidth(float start, float end);

private:
    const LineRenderEffectMaterial& MaterialsOf(LineRenderEffectColor color) const;
    // The array is made anew at each call, so a line that has been replaced is picked up the next
    // time.
    std::array<Engine::Ref<Engine::LineRenderer>, 4> Lines() const {
        return {maskBeam, frontBeam, backBeam, backBeamSecond};
    }
};

}  // namespace Pellum::Framework
