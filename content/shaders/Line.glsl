// A line that grows: only the share of its length given by _Progress is drawn. It is shaded like a twisted cord.

#include "include/Paint.glsl"

#ifdef FRAGMENT
uniform float _Progress;

void main() {
    if (vUv.x > _Progress) {
        discard;
    }
    const float TwistsPerMetre = 7.0;
    float twists = vExtra.x * TwistsPerMetre + vUv.y;
    float sharpness = clamp(1.0 - 2.0 * fwidth(twists), 0.0, 1.0);
    float groove = sharpness * abs(2.0 * fract(twists) - 1.0);
    oColor = PaintColor() * vec4(vec3(1.0 - 0.35 * groove), 1.0);
}
#endif
