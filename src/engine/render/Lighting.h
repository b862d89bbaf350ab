#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class Material;
template <class T>
class TypeBuilder;

/// Sun, sky and fog. The defaults are a clear late afternoon by the sea.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);

    /// That of the `Atmosphere` enabled last, or the defaults when there is none. The game may change it.
    static Lighting& Current();

    float SunBearing = 235.0f;  ///< degrees from +z towards +x, of the place where the sun stands
    float SunHeight = 32.0f;    ///< degrees above the horizon
    Color SunColor = Color::FromHex(0xFFDB9C);
    float SunStrength = 0.98f;

    Color SkyLight = Color::FromHex(0xAEC2EE);     ///< falls from above, and is all that lights the shade
    Color GroundLight = Color::FromHex(0xA4A0B4);  ///< comes back from below
    float AmbientStrength = 1.0f;

    Color FogColor = Color::FromHex(0xF8D9BE);  ///< also the sky's at the horizon
    float FogStart = 120.0f;                    ///< metres
    float FogEnd = 650.0f;                      ///< metres; a nearer far plane brings start and end closer alike

    Color LowSkyColor = Color::FromHex(0x9CC6EC);
    Color HighSkyColor = Color::FromHex(0x3470CC);
    Color FarGroundColor = Color::FromHex(0x7FB0CC);  ///< below the horizon: the sea beyond the far plane
    int CloudCount = 22;
    Ref<Material> Sky;  ///< in place of the shader "Sky"; its "_Rotation" turns the clouds, in degrees

    /// Of length 1.
    Vector3 TowardsSun() const;
};

}  // namespace Engine
