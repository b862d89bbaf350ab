// Another name for the standard surface.

#include "Lit.glsl"
