// One heaped cloud on a quad: a row of puffs over a flat base. u runs from -1 to 1 and v from 0 to 1; vExtra holds
// the cloud's seed, the side that the sun is on, its opacity and its width over its height.

// Just before the backdrop: at the same depth, rounding would tear holes in it.
#define SKY_DEPTH 0.999995
#include "include/SkyStage.glsl"

#ifdef FRAGMENT
const int PuffCount = 7;
const vec3 SunlitColor = vec3(1.0, 0.97, 0.92);
const vec3 ShadedColor = vec3(0.86, 0.79, 0.86);

void main() {
    float halfWidth = vExtra.w * 0.5;
    vec2 place = vec2(vUv.x * halfWidth, vUv.y);
    vec2 towardsSun = vec2(vExtra.y * 0.07, 0.13);
    float outside = 1.0;
    float outsideSunlit = 1.0;
    for (int puff = 0; puff < PuffCount; ++puff) {
        float along = float(puff) / float(PuffCount - 1) * 2.0 - 1.0;
        float chance = fract(vExtra.x * (float(puff) * 3.7 + 1.3));
        float radius = (0.5 - 0.3 * along * along) * (0.62 + 0.38 * chance);
        vec2 fromCentre = place - vec2(along * (halfWidth - 0.22), 0.06 + radius * (0.25 + 0.6 * chance));
        outside = min(outside, length(fromCentre) - radius);
        outsideSunlit = min(outsideSunlit, length(fromCentre - towardsSun) - radius);
    }
    outside = max(outside, 0.07 - place.y);
    float cover = Saturate(-outside / (fwidth(place.y) * 1.5 + 0.012));
    float sunlit = Saturate(0.5 - outsideSunlit * 9.0) * Saturate(place.y * 3.6 - 0.3);
    vec3 direction = normalize(vDirection);
    vec3 color = mix(mix(ShadedColor, uHorizonColor, 0.25), SunlitColor, sunlit);
    color = mix(uHorizonColor, color, Saturate(direction.y * 6.0 + 0.3));
    oColor = vec4(color, cover * vExtra.z);
}
#endif
