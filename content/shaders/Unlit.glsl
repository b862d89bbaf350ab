// Colour times texture, untouched by light and fog: widgets, sprites, markers, the map.

#include "include/Paint.glsl"

#ifdef FRAGMENT
void main() {
    oColor = PaintColor();
}
#endif
