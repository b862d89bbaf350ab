// For shaders that colour a painter's geometry: the whole vertex stage, and what it hands to the fragment stage.
// They serve meshes too, for which vExtra is zero.

#include "include/View.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Tiling;  // scale and offset

varying vec2 vUv;
varying vec4 vColor;  // the vertex's colour times the material's
varying vec4 vExtra;

#ifdef VERTEX
#ifdef MESH
#include "include/Mesh.glsl"
const vec4 aExtra = vec4(0.0);
#else
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec4 aExtra;

vec3 WorldPosition() {
    return aPosition;
}

vec4 TintedColor() {
    return aColor;
}
#endif

void main() {
    vUv = aUv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
    vColor = TintedColor() * _Color;
    vExtra = aExtra;
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
#else
// The vertex colour times the material's, times the main texture if there is one.
vec4 PaintColor() {
#ifdef TEXTURED
    return vColor * texture(_MainTex, vUv);
#else
    return vColor;
#endif
}
#endif
