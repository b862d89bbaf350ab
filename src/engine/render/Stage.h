#pragma once

#include "engine/base/List.h"
#include "engine/render/Lighting.h"
#include "engine/scene/System.h"

namespace Engine {

class Atmosphere;
class Camera;
class Overlay;
class Renderer;

/// The lists of what would be drawn. Keeping them is all that drawing costs a run that never draws.
class Stage final : public System {
public:
    Stage() : System("Stage") {}

    List<Renderer*> Renderers;  ///< running ones, in no particular order
    List<Camera*> Cameras;      ///< running ones
    List<Atmosphere*> Atmospheres;
    List<Ref<Overlay>> Overlays;
    Ref<Camera> MainCamera;
    Lighting DefaultLighting;
};

}  // namespace Engine
