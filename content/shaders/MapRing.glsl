// A ring that spreads from a mark on the map and fades.

#include "include/Paint.glsl"

uniform float _Progress;  // 0 at the icon's edge, 1 at the edge of the picture

#ifdef FRAGMENT
void main() {
    float radius = length(vUv * 2.0 - 1.0);
    float front = mix(0.35, 0.95, _Progress);
    float ring = smoothstep(front - 0.2, front, radius) * (1.0 - smoothstep(front, front + 0.05, radius));
    oColor = vec4(vColor.rgb, vColor.a * ring * (1.0 - _Progress * _Progress));
}
#endif
