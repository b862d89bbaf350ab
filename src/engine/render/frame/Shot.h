#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/ClearMode.h"
#include "engine/render/Lighting.h"
#include "engine/render/Quality.h"
#include "engine/render/View.h"

namespace Engine {

class DrawList;
class Material;
class Renderer;

/// Everything that decides one picture of the world, whether a camera takes it or code does.
struct Shot {
    Engine::View View;
    Engine::Lighting Lighting;
    ClearMode Clear = ClearMode::Sky;
    Color Background;                 ///< for `ClearMode::Color`
    std::vector<Renderer*> Subjects;  ///< they need not be live; those out of sight are skipped

    QualitySettings Quality;
    bool HasShadows = true;
    std::optional<Vector3> ShadowFocus;  ///< where shadows are finest; by default a little ahead of the eye
    bool HasFog = true;
    bool MaySpreadShadows = false;  ///< a redrawing of the far shadows may be finished in later frames
    std::optional<Rect> Unhidden;   ///< pixels of the target outside which something opaque will cover the picture

    std::function<void(DrawList&)> PaintLast;  ///< more geometry, over the subjects
    std::vector<const Material*> Effects;      ///< the picture passes through each in turn, as its main texture
};

}  // namespace Engine
