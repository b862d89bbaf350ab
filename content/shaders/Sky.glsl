// The backdrop and the sun's disc.

#include "include/SkyStage.glsl"

#ifdef FRAGMENT
void main() {
    vec3 direction = normalize(vDirection);
    float fromSun = 1.0 - dot(direction, uSunDirection);
    float halo = 0.0025 / (fromSun + 0.0025);
    float disc = Saturate((0.0007 - fromSun) * 9000.0);
    vec3 color = mix(Backdrop(direction), vec3(1.0, 0.97, 0.86), max(halo * 0.85, disc));
    // A trace of grain hides the steps of so slow a gradient.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(color + grain / 255.0, 1.0);
}
#endif
