// A widget that loses its colour.

#include "include/Widget.glsl"

uniform float _MixFactor;  // 0 in colour, 1 grey

#ifdef FRAGMENT
void main() {
    oColor = WidgetColor();
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114))), _MixFactor);
}
#endif
