// The sun's shadow. A fine map follows the camera and holds everything; a coarse one holds what is large and still.

#if SHADOW_TAPS > 0
uniform mat4 uNearShadowMatrix;
uniform mat4 uFarShadowMatrix;
uniform vec3 uShadowTexels;  // metres across a texel of the near map and of the far one; the near one's in map units
uniform highp sampler2DShadow uNearShadow;
uniform highp sampler2DShadow uFarShadow;

varying vec3 vNearShadow;
varying vec3 vFarShadow;

#ifdef VERTEX
// Looking up a little off the surface keeps it from shadowing itself.
void PlaceInShadow(vec3 position, vec3 normal) {
    vNearShadow = (uNearShadowMatrix * vec4(position + normal * (uShadowTexels.x * 0.9), 1.0)).xyz;
    vFarShadow = (uFarShadowMatrix * vec4(position + normal * (uShadowTexels.y * 1.2), 1.0)).xyz;
}
#else
// 1 well inside a map, falling to 0 at its rim.
float Coverage(vec2 position) {
    vec2 fromCentre = abs(position - 0.5);
    return Saturate((0.49 - max(fromCentre.x, fromCentre.y)) * 12.0);
}

float NearTap(float x, float y) {
    return texture(uNearShadow, vNearShadow + vec3(x, y, 0.0) * uShadowTexels.z);
}

// How much of the sun reaches this fragment.
float SunShare() {
#if SHADOW_TAPS >= 4
    float near = (NearTap(-0.7, -0.3) + NearTap(0.7, 0.3) + NearTap(0.3, -0.7) + NearTap(-0.3, 0.7)) * 0.25;
#elif SHADOW_TAPS >= 2
    // Two spots about a texel apart, for the price of one look-up: the left pixel of each pair side by side looks up
    // one, the right pixel the other, and both take the pair's mean through the difference across the pair.
    float side = 1.0 - 2.0 * step(0.5, fract(gl_FragCoord.x * 0.5));
    float tap = NearTap(0.45 * side, 0.25 * side);
    float near = Saturate(tap + 0.5 * side * dFdx(tap));
#else
    float near = NearTap(0.0, 0.0);
#endif
    float far = mix(1.0, texture(uFarShadow, vFarShadow), Coverage(vFarShadow.xy));
    return mix(far, near, Coverage(vNearShadow.xy));
}
#endif

#else
void PlaceInShadow(vec3 position, vec3 normal) {}

float SunShare() {
    return 1.0;
}
#endif
