// The vertex inputs of a mesh, and of the instance that places it.

#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in vec4 aSurface;  // pattern number over 255, gloss, glow, tint
in vec4 aPlacementX;  // the rows of the matrix into the world
in vec4 aPlacementY;
in vec4 aPlacementZ;
in vec4 aTint;

vec3 WorldPosition() {
    vec4 position = vec4(aPosition, 1.0);
    return vec3(dot(aPlacementX, position), dot(aPlacementY, position), dot(aPlacementZ, position));
}

// Through the cofactors, which keep normals upright under uneven scale; the determinant turns mirrored ones back.
vec3 WorldNormal() {
    vec3 first = cross(aPlacementY.xyz, aPlacementZ.xyz);
    vec3 second = cross(aPlacementZ.xyz, aPlacementX.xyz);
    vec3 third = cross(aPlacementX.xyz, aPlacementY.xyz);
    vec3 normal = vec3(dot(first, aNormal), dot(second, aNormal), dot(third, aNormal));
    return normal * sign(dot(first, aPlacementX.xyz)) * inversesqrt(dot(normal, normal) + 1e-30);
}

vec4 TintedColor() {
    return vec4(aColor.rgb * mix(vec3(1.0), aTint.rgb, aSurface.w), aColor.a);
}
#endif
