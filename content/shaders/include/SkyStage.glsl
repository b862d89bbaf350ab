// The vertex stage of what is painted on the sky: positions are directions from the eye, drawn at the far plane.

#include "include/View.glsl"

#ifndef SKY_DEPTH
#define SKY_DEPTH 0.9999995
#endif

varying vec3 vDirection;
varying vec2 vUv;
flat varying vec4 vExtra;

#ifdef VERTEX
in vec3 aPosition;
in vec2 aUv;
in vec4 aExtra;

void main() {
    vDirection = aPosition;
    vUv = aUv;
    vExtra = aExtra;
    vec4 position = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(position.xy, position.w * SKY_DEPTH, position.w);
}
#endif
