// A widget with a slanting band of light across it.

#include "include/Widget.glsl"

uniform float _ShineLocation;  // 0 at the bottom left, 1 at the top right
uniform float _ShineWidth;     // as a part of that way
uniform float _EmissionGain;

#ifdef FRAGMENT
void main() {
    oColor = WidgetColor();
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 1e-4), abs(PlaceAcrossWidget() - _ShineLocation));
    oColor.rgb += band * _EmissionGain;
}
#endif
