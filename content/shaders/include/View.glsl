// What every shader may know of the camera and the scene's lighting.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uTime;          // scaled and unscaled seconds
uniform vec2 uViewSize;      // pixels
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunLight;      // the three lights are linear
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uHorizonColor;  // the backdrop's colours are display colours
uniform vec3 uLowSkyColor;
uniform vec3 uHighSkyColor;
uniform vec3 uFarGroundColor;
uniform vec3 uSunGlow;
uniform vec2 uFog;  // where it starts, and one over its depth

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// A gamma of 2 is close enough to the display's, and far cheaper than a power.
vec3 ToLinear(vec3 display) {
    return display * display;
}

// Bright light rolls off instead of clipping, and mostly keeps its hue, so that sunlit walls stay warm.
vec3 ToDisplay(vec3 light) {
    float peak = max(max(light.r, light.g), max(light.b, 0.62));
    float excess = peak - 0.62;
    float lost = excess * excess / (excess + 0.38);
    return sqrt(light * (1.0 - lost / peak) + lost * 0.08);
}

// The colour of the distance in a direction: sky above the horizon, hazy sea below it.
vec3 Backdrop(vec3 direction) {
    float low = 1.0 - Saturate(direction.y * 2.3);
    float high = 1.0 - Saturate(direction.y * 1.35);
    float below = 1.0 - Saturate(direction.y * -11.0);
    vec3 color = mix(uHighSkyColor, uLowSkyColor, high * high);
    color = mix(color, uHorizonColor, low * low * low);
    vec3 haze = mix(uFarGroundColor, uHorizonColor, 0.26 * Saturate(1.0 + direction.y * 2.0));
    color = mix(haze, color, below * below * below);
    float sunward = max(dot(direction, uSunDirection), 0.0);
    sunward *= sunward;
    sunward *= sunward;
    return mix(color, vec3(1.0, 0.95, 0.82), uSunGlow * (sunward * sunward));
}

float FogAmount(float distanceFromEye) {
    return Saturate((distanceFromEye - uFog.x) * uFog.y);
}

// Fog takes the colour of what lies behind, so that things melt into the distance before the far plane cuts them.
vec3 Fogged(vec3 display, vec3 direction, float distanceFromEye) {
    return mix(display, Backdrop(direction), FogAmount(distanceFromEye));
}
