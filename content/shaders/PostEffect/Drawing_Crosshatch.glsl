// A camera's picture as ink on paper. Each step of darkness adds a set of strokes, which tremble a little.

#include "include/Paint.glsl"

#ifdef FRAGMENT
uniform float _TimeX;
uniform float _Distortion;  // pixels across a stroke
uniform vec4 _ScreenResolution;

const vec3 Paper = vec3(0.96, 0.94, 0.88);
const vec3 Ink = vec3(0.08, 0.1, 0.15);
const float Spacing = 6.0;  // stroke widths

float Stroke(float across) {
    return step(mod(across, Spacing), 1.0);
}

void main() {
    float light = dot(PaintColor().rgb, vec3(0.3, 0.59, 0.11));
    vec2 place = vUv * _ScreenResolution.xy / max(_Distortion, 1.0);
    place += 0.3 * sin(place.yx * 0.2 + floor(_TimeX * 4.0));
    float rising = place.x - place.y;
    float falling = place.x + place.y;
    vec4 strokes = vec4(Stroke(rising), Stroke(falling), Stroke(rising + Spacing / 2.0), Stroke(falling + Spacing / 2.0));
    float inked = dot(strokes, step(light, vec4(0.8, 0.6, 0.4, 0.2)));
    oColor = vec4(mix(Paper, Ink, min(inked, 1.0)), 1.0);
}
#endif
