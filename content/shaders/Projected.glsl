// The picture of a projector. vExtra holds the point as the lens sees it: x, y, the share of the reach, and half the
// beam's width there.

#include "include/Paint.glsl"

#ifdef FRAGMENT
void main() {
    if (max(abs(vExtra.x), abs(vExtra.y)) >= vExtra.w || vExtra.z > 1.0) {
        discard;
    }
    oColor = vColor;
#ifdef TEXTURED
    oColor *= textureLod(_MainTex, 0.5 + 0.5 * vExtra.xy / vExtra.w, 0.0);
#endif
}
#endif
