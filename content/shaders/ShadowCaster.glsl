// Depth alone, as the sun sees it.

#include "include/Mesh.glsl"

#ifdef VERTEX
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
#else
void main() {}
#endif
