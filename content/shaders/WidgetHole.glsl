// A panel with a hole in its middle, to dim all of the screen but one control. Scaling the panel scales the hole.

#include "include/Widget.glsl"

uniform float _HoleSize;    // units across
uniform float _HoleRadius;  // of its corners

#ifdef FRAGMENT
void main() {
    float outside = DistanceToRoundedBox(vUv, vec2(0.5 * _HoleSize), _HoleRadius);
    oColor = vColor * vec4(1.0, 1.0, 1.0, 1.0 - Coverage(outside, 3.0 * PixelWidth(vUv)));
}
#endif
