// The shapes of widgets, all drawn from distances so that they are sharp at any size. One shader draws three kinds,
// which lets panels and text share a draw call. The sign of vExtra.z tells them apart:
//
//   box      vUv: units from the centre   vExtra: stroke (+) or blur (-), corner radius, half width, half height
//   picture  vUv: in the texture          vExtra: place from the centre, -half width, half height; all in corner radii
//   glyph    vUv: in the atlas            vExtra: growth, blur (both in atlas texels), 0, place across the glyph

#include "include/Paint.glsl"

#ifndef VERTEX
const float GlyphSpread = 8.0;  // texels, as in GlyphAtlas

// Negative inside.
float DistanceToRoundedBox(vec2 place, vec2 halfSize, float radius) {
    vec2 corner = abs(place) - halfSize + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

// How much of a pixel of the given width lies inside an outline at the given distance.
float Coverage(float distanceOutside, float width) {
    return clamp(0.5 - distanceOutside / width, 0.0, 1.0);
}

// How far a coordinate runs in one pixel.
float PixelWidth(vec2 place) {
    vec2 across = dFdx(place);
    vec2 up = dFdy(place);
    return sqrt(0.5 * (dot(across, across) + dot(up, up))) + 1e-6;
}

vec4 WidgetColor() {
    bool isBox = vExtra.z > 0.0;
    bool isPicture = vExtra.z < 0.0;
    vec4 texel = texture(_MainTex, vUv);
    vec2 place = isBox ? vUv : isPicture ? vExtra.xy : vUv * vec2(textureSize(_MainTex, 0));

    float outside = DistanceToRoundedBox(place, abs(vExtra.zw), isBox ? vExtra.y : 1.0);
    float blur = 0.0;
    if (isBox) {
        outside = vExtra.x > 0.0 ? max(outside, -outside - vExtra.x) : outside;
        blur = max(-vExtra.x, 0.0);
    } else if (!isPicture) {
        outside = (1.0 - 2.0 * texel.a) * GlyphSpread - vExtra.x;
        blur = vExtra.y;
    }

    float cover = Coverage(outside, PixelWidth(place) + blur);
    cover = blur > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
    return (isPicture ? vColor * texel : vColor) * vec4(1.0, 1.0, 1.0, cover);
}

// From 0 at the bottom left corner of the shape to 1 at its top right.
float PlaceAcrossWidget() {
    vec2 place = (vExtra.z > 0.0 ? vUv : vExtra.xy) / max(abs(vExtra.zw), 1e-6);
    return vExtra.z == 0.0 ? vExtra.w : 0.5 + 0.25 * (place.x + place.y);
}
#endif
