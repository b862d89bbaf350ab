#pragma once

namespace Engine {

/// What one quality level asks of the drawing.
struct QualitySettings {
    int NearShadowSize = 0;        ///< texels across the shadow map around the camera
    float NearShadowRange = 0.0f;  ///< metres from its centre to its rim
    int FarShadowSize = 0;         ///< texels across the map of distant buildings' shadows
    float FarShadowRange = 0.0f;
    int ShadowTaps = 1;          ///< look-ups that soften a near shadow's edge
    float DetailScale = 1.0f;    ///< multiplies every draw distance
    bool IsAntialiased = false;  ///< smooth edges are wanted, as far as the machine keeps up
};

/// The engine's quality level: 6 low, 7 middle, 8 high (at first), 9 ultra.
namespace Quality {

constexpr int LowestLevel = 6;
constexpr int HighestLevel = 9;

int Level();

/// A level outside the range becomes the nearest one inside.
void SetLevel(int level);

/// Those of the current level.
const QualitySettings& Settings();

/// The dearest shading allowed, from 600 to 900 (at first). Below 700 shadows keep to a single look-up.
int MaximumShaderDetail();
void SetMaximumShaderDetail(int detail);

/// The level's own number of shadow look-ups, as far as the shader detail allows.
int ShadowTaps();

}  // namespace Quality

}  // namespace Engine
