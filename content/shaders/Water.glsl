// Open water. The vertex colour is the water's own; u is the closeness to the shore, from 0 far out to 1 at the foam.

#include "include/View.glsl"
#include "include/Mesh.glsl"
#include "include/Noise.glsl"
#include "include/Shadow.glsl"

uniform vec4 _Color;

varying vec4 vColor;
varying vec4 vOffsetAndShore;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vColor = TintedColor() * _Color;
    vOffsetAndShore = vec4(position - uEye, aUv.x);
    PlaceInShadow(position, vec3(0.0, 1.0, 0.0));
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
const vec3 Shallows = vec3(0.36, 0.80, 0.78);
const vec3 Foam = vec3(0.97, 0.98, 0.95);

void main() {
    vec2 place = vOffsetAndShore.xz + uEye.xz;
    float shore = Saturate(vOffsetAndShore.w);
    float distanceFromEye = length(vOffsetAndShore.xyz);
    vec3 sight = vOffsetAndShore.xyz / distanceFromEye;
    float time = uTime.x;

    // Three trains of waves, each bent by the longer one and calmed before it gets finer than the pixels.
    vec2 footprint = fwidth(place);
    float pixel = footprint.x + footprint.y;
    vec2 current = Wave(mat2(0.0071, 0.0043, -0.0037, 0.0089) * place);
    vec2 swell = Wave(mat2(0.031, 0.011, -0.014, 0.043) * place + current.yx * 0.4 + time * vec2(0.05, 0.04));
    vec2 waves = Wave(mat2(0.09, -0.13, 0.15, 0.07) * place + swell.yx * 0.45 + time * vec2(-0.16, 0.13));
    vec2 ripples = Wave(mat2(0.47, 0.19, -0.23, 0.53) * place + waves.yx * 0.4 + time * vec2(0.35, -0.3));
    waves *= Saturate(1.0 - pixel * 0.25);
    ripples *= Saturate(1.0 - pixel);
    // Each train fades in and out along its crests, which would otherwise run to the horizon like furrows.
    vec2 slope = swell * (0.018 * Saturate(1.0 - pixel * 0.06)) + waves * (0.5 + 0.5 * swell) * 0.05 +
                 ripples * (0.5 + 0.5 * waves) * 0.045;
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    float sunShare = SunShare();
    vec3 body = mix(vColor.rgb, Shallows, shore * shore * 0.75) * (1.0 + slope.x * 0.7 + slope.y * 0.4);
    float surf = shore + waves.x * 0.025 + ripples.y * 0.015;
    float lapping = Wave(vec2(surf * 4.0 - time * 0.16)).x;
    float foam = Saturate((surf + lapping * 0.09 * shore - 0.88) * 30.0);
    float crest = Saturate((waves.x * waves.y + ripples.x * 0.3 + swell.x * 0.2 - 1.05) * 8.0);
    body = mix(body, Foam, max(foam, crest * 0.3));
    vec3 color = ToLinear(body) * (uSkyLight * 1.15 + uSunLight * (0.55 * sunShare));

    vec3 mirrored = reflect(sight, normal);
    float grazing = 1.0 - abs(dot(sight, normal));
    grazing *= grazing;
    vec3 sky = mix(uHorizonColor, uLowSkyColor, Saturate(abs(mirrored.y) * 6.0 + 0.3));
    color = mix(color, ToLinear(sky), grazing * grazing * 0.4 * (1.0 - foam));
    float glint = Saturate(dot(mirrored, uSunDirection) * 40.0 - 39.0);
    color += uSunLight * (glint * glint * glint * sunShare * 1.6);
    oColor = vec4(Fogged(ToDisplay(color), sight, distanceFromEye), vColor.a);
}
#endif
