// Panels, pictures, icons and text.

#include "include/Widget.glsl"

#ifdef FRAGMENT
void main() {
    oColor = WidgetColor();
}
#endif
