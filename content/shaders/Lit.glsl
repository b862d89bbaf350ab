// The standard surface: vertex colour, pattern and texture under sun, sky light, shadow and fog.

#include "include/View.glsl"
#include "include/Mesh.glsl"
#include "include/Shadow.glsl"
#ifdef PATTERNED
#include "include/Patterns.glsl"
#endif

uniform vec4 _Color;
uniform vec4 _Emission;

varying vec4 vColor;
varying vec4 vNormalAndGloss;
varying vec4 vOffsetAndGlow;  // from the eye

#ifdef TEXTURED
uniform sampler2D _MainTex;
varying vec2 vUv;
#endif
#ifdef CLEARS_NEAR_LENS
// Metres from the lens where what gives way to it starts to show and where it is whole, and 1 for the body followed.
varying vec3 vLensClearing;
// 1 where the picture keeps several samples a pixel, and a fragment's alpha says how many of them it covers.
uniform float uCoverage;
#endif

#ifdef VERTEX
uniform vec4 _MainTex_Tiling;

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec2 uv = aUv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
    vColor = TintedColor() * _Color;
#ifdef CLEARS_NEAR_LENS
    // A vertex colour without alpha marks what gives way to the lens, such as an awning's underside, the least alpha
    // above that what hangs over the camera's way from farther off, such as a tree's crown, and the next the body that
    // the camera follows from close behind: opaque all the same.
    float givesWay = aColor.a < 2.5 / 255.0 ? 1.0 : 0.0;
    float hangsOver = aColor.a > 0.5 / 255.0 && aColor.a < 1.5 / 255.0 ? 1.0 : 0.0;
    float followed = aColor.a > 1.5 / 255.0 ? 1.0 : 0.0;
    vLensClearing = givesWay * vec3(mix(mix(vec2(1.5, 4.0), vec2(4.0, 8.0), hangsOver), vec2(0.35, 0.35), followed), followed);
    vColor.a = mix(vColor.a, _Color.a, givesWay);
#endif
    vNormalAndGloss = vec4(normal, aSurface.y);
    vOffsetAndGlow = vec4(position - uEye, aSurface.z);
#ifdef TEXTURED
    vUv = uv;
#endif
#ifdef PATTERNED
    ChoosePattern(aSurface.x, uv);
#endif
    PlaceInShadow(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
// The sky from above and the ground from below. The side that faces away from the sun catches some of what the
// sunlit walls across the street throw back, which keeps the faces of a shaded shape apart.
vec3 AmbientLight(vec3 normal) {
    float sideways = dot(normal.xz, vec2(uSunDirection.z, -uSunDirection.x));
    float sunward = dot(normal.xz, uSunDirection.xz);
    return mix(uGroundLight, uSkyLight, normal.y * 0.4 + 0.6) * (1.0 + 0.13 * sideways + 0.16 * sunward);
}

// A rough likeness of the backdrop, with the sun in it.
vec3 Reflection(vec3 direction, float sunShare) {
    vec3 sky = mix(uHorizonColor, uLowSkyColor, Saturate(direction.y * 3.0 + 0.35));
    vec3 color = mix(uFarGroundColor * 0.8, sky, Saturate(direction.y * 2.2 + 0.75));
    float glint = Saturate(dot(direction, uSunDirection) * 9.0 - 8.0);
    return ToLinear(color) + uSunLight * (glint * glint * glint * sunShare * 3.5);
}

#ifdef CLEARS_NEAR_LENS
// Nothing of it is drawn near the lens, and ever more of it farther out: within 1.5 m and out to 4 m for an awning,
// which the camera that follows the hero passes right under, and within 4 m and out to 8 m for a tree's crown, whose
// underside it sees from well before. So the top of the picture shows the street, at no cost in passes or draw calls.
float ShareKeptForLens(float distanceFromEye, vec2 clearing) {
    return Saturate((distanceFromEye - clearing.x) / (clearing.y - clearing.x));
}

// Where a pixel has several samples, the kept share covers as many of them, which the picture averages into a fade;
// an ordered offset over 2 by 2 pixels fills in the few steps that four samples give, half a step low, since a share
// of them is counted up to whole samples. With one sample a pixel, that share of the pixels is kept, picked by a
// noise that spreads them evenly, which reads as a fine grain rather than as the grid of an ordered pattern.
float LensCoverage(float kept) {
    if (uCoverage > 0.5) {
        const float Offset[4] = float[4](-0.21875, -0.09375, -0.03125, -0.15625);
        ivec2 cell = ivec2(gl_FragCoord.xy) & 1;
        return kept >= 1.0 ? 1.0 : Saturate(kept + Offset[cell.y * 2 + cell.x]);
    }
    float threshold = fract(52.9829189 * fract(dot(floor(gl_FragCoord.xy), vec2(0.06711056, 0.00583715))));
    return threshold < kept ? 1.0 : 0.0;
}

// The hero, whom a wall at his back presses the camera against, goes within 0.35 m, so that the lens never shows the
// inside of his helmet. Farther out he is drawn whole; the camera fades all of him evenly while it is that close.
bool IsClearedOfFollowedBody(float distanceFromEye, vec2 clearing) {
    return distanceFromEye < clearing.x;
}

// How much of the fragment is drawn: 1 for all of it, 0 for none.
float CoverageNearLens(float distanceFromEye, vec3 clearing) {
    if (clearing.y <= 0.0) {
        return 1.0;
    }
    return clearing.z > 0.5 ? (IsClearedOfFollowedBody(distanceFromEye, clearing.xy) ? 0.0 : 1.0)
                            : LensCoverage(ShareKeptForLens(distanceFromEye, clearing.xy));
}
#endif

void main() {
    float coverage = 1.0;
#ifdef CLEARS_NEAR_LENS
    coverage = CoverageNearLens(length(vOffsetAndGlow.xyz), vLensClearing);
    if (coverage <= 0.0) {
        discard;
    }
#endif
    // Where edges are anti-aliased, values are taken a little outside the triangle and may leave their range.
    vec4 surface = clamp(vColor, 0.0, 1.0);
    float gloss = Saturate(vNormalAndGloss.w);
    float glow = Saturate(vOffsetAndGlow.w);
#ifdef TEXTURED
    surface *= texture(_MainTex, vUv);
#endif
#ifdef PATTERNED
    DrawPattern(surface.rgb, gloss, glow);
#endif
    vec3 normal = normalize(vNormalAndGloss.xyz);
#ifdef DOUBLE_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
    float distanceFromEye = length(vOffsetAndGlow.xyz);
    vec3 sight = vOffsetAndGlow.xyz / distanceFromEye;

    // The sun reaches full strength early, so that level ground is bright although the sun is low.
    float slant = Saturate(dot(normal, uSunDirection) * 1.1 - 0.04);
    float sunShare = SunShare() * Saturate(slant * 8.0);
    vec3 light = AmbientLight(normal) + uSunLight * (slant * (1.6 - 0.6 * slant) * sunShare);

    float facing = dot(normal, sight);
    float grazing = Saturate(1.0 + facing);
    grazing *= grazing;
#ifndef PATTERNED
    // A rim of sky light lifts figures and vehicles off the street behind them.
    light += uSkyLight * (grazing * grazing * 0.7);
#endif
    // Nothing is quite black, so that shadows still show on asphalt and shape on dark cloth.
    vec3 albedo = ToLinear(surface.rgb) + 0.014;
    vec3 mirrored = Reflection(sight - normal * (2.0 * facing), sunShare);
    vec3 color = mix(albedo * light, mirrored, gloss * gloss * (0.045 + 0.42 * grazing * grazing));
    vec3 display = mix(ToDisplay(color + ToLinear(_Emission.rgb)), surface.rgb, glow);
    oColor = vec4(Fogged(display, sight, distanceFromEye), surface.a * coverage);
}
#endif
