// Every surface pattern is the same formula with other numbers (config/Patterns.json): courses of blocks, with an
// opening of glass or paint in each cell of a second grid. A software rasteriser runs both arms of every branch, so
// one formula is far cheaper than a choice between many; what only glass needs is left out of a mesh that has none.
// Edges are averaged over the pixel, so nothing shimmers.

#include "include/Noise.glsl"

varying vec2 vPatternUv;
flat varying vec4 vBlocks;   // blocks a metre, stagger of the rows, variation between blocks
flat varying vec4 vJoints;   // share of a block that is joint, the joint's tone, strength of the blotches
flat varying vec4 vCells;    // cells a metre, panes across and up an opening
flat varying vec4 vOpening;  // half size and height of the centre, as shares of the cell; width of the frame
flat varying vec4 vGlazing;  // 1 for glass and 0 for paint, share that is lit, the frame's tone, tint of the glass

#ifdef VERTEX
uniform vec4 uPatterns[PATTERN_COUNT * 5];

void ChoosePattern(float number, vec2 uv) {
    int first = int(number * 255.0 + 0.5) * 5;
    vPatternUv = uv;
    vBlocks = uPatterns[first];
    vJoints = uPatterns[first + 1];
    vCells = uPatterns[first + 2];
    vOpening = uPatterns[first + 3];
    vGlazing = uPatterns[first + 4];
}
#else
const vec3 DarkGlass = vec3(0.16, 0.27, 0.40);
const vec3 LampLight = vec3(1.0, 0.84, 0.55);
const vec3 BlindColor = vec3(0.74, 0.73, 0.68);
const vec3 Mortar = vec3(0.84, 0.79, 0.72);
const float BarWidth = 0.06;  // metres

// The share of a pixel that is covered by stripes of the given width, one centred on each whole number.
vec2 Stripes(vec2 position, vec2 width, vec2 pixel) {
    vec2 low = fract(position) + (width - pixel) * 0.5;
    vec2 high = low + pixel;
    return ((floor(high) - floor(low)) * width + min(fract(high), width) - min(fract(low), width)) / pixel;
}

vec3 DrawBlocks(vec3 color, vec2 pixelMetres) {
    vec2 position = vPatternUv * vBlocks.xy;
    position.x += floor(position.y) * vBlocks.z;
    vec2 pixel = pixelMetres * vBlocks.xy;
    vec2 joints = Stripes(position, vJoints.xy, pixel);
    float joint = joints.x + joints.y - joints.x * joints.y;
    float distinct = Saturate(1.3 - 2.0 * max(pixel.x, pixel.y));
    color *= 1.0 + (Hash(floor(position)) - 0.5) * vBlocks.w * distinct;
    return mix(color, Mortar * step(0.0, vJoints.z), joint * abs(vJoints.z));
}

// Draws the pattern over a surface's colour, and makes its glass glossy and its lit rooms glow.
void DrawPattern(inout vec3 color, inout float gloss, inout float glow) {
    vec2 pixelMetres = fwidth(vPatternUv) + 1e-3;
    vec2 position = vPatternUv * vCells.xy;
    vec2 pixel = pixelMetres * vCells.xy;
    float distinct = Saturate(1.5 - 3.0 * max(pixel.x, pixel.y));
    vec3 wall = DrawBlocks(color, pixelMetres) * (1.0 + Blotches(position) * vJoints.w * distinct);

    // Paint is centred on the whole numbers of u, as the lines between lanes are; windows lie between them.
    vec2 fromCentre = position - vec2(0.5 * vGlazing.x, vOpening.z);
    vec2 size = vOpening.xy * 2.0;
    vec2 framed = Stripes(fromCentre, min(size + vOpening.w, 1.0), pixel);
    vec3 frame = mix(color * 0.55, vec3(0.95, 0.93, 0.88), vGlazing.z);
    vec3 framedWall = mix(wall, frame, framed.x * framed.y);
#ifdef GLAZED
    vec2 open = Stripes(fromCentre, size, pixel);
    vec2 panesACell = max(vCells.zw, 1.0) / (size + 1e-3);
    vec2 inOpening = fract(fromCentre + 0.5) - 0.5 + vOpening.xy;
    vec2 bars = Stripes(inOpening * panesACell, BarWidth * vCells.xy * panesACell, pixel * panesACell);
    vec2 clear = open * (1.0 - bars);
    float glass = clear.x * clear.y * vGlazing.x;

    float room = Hash(floor(position) + 31.0);
    float height = inOpening.y / (size.y + 1e-3);
    float lit = mix(vGlazing.y, step(room, vGlazing.y), distinct);
    float blindEdge = 0.35 + fract(room * 7.0) * 1.5 + vGlazing.w;
    float blind = Saturate((height - blindEdge) * size.y / pixel.y) * distinct;
    float streak = Saturate(Wave(vec2((position.x + position.y * 0.7) * 1.3)).x * 3.0 - 1.2) * distinct;
    vec3 pane = mix(DarkGlass, color, vGlazing.w) * (1.0 + (room - 0.5) * 0.3 * distinct) + streak * 0.06;
    pane *= 0.88 + 0.28 * mix(0.5, height, distinct);
    pane = mix(pane, BlindColor, blind * 0.7);
    pane = mix(pane, LampLight * (0.78 + 0.26 * height), lit * 0.92);
    // Close up, the outlines of furniture and wares show in the lit rooms.
    float thing = Hash(vec2(floor(position.x * 8.0), floor(position.y)));
    float furniture = Saturate((thing * 0.5 - 0.1 - height) * size.y / pixel.y) * Saturate(1.5 - pixel.x * 30.0);
    pane *= 1.0 - vec3(0.2, 0.27, 0.25) * (furniture * lit);
    // The lintel's shade sets the glass back into the wall.
    pane *= 1.0 - 0.3 * Saturate(height * 12.0 - 10.2) * distinct;

    color = mix(framedWall, pane, glass);
    gloss = mix(gloss, 1.0 - 0.6 * max(lit, blind), glass);
    glow = max(glow, glass * lit * 0.85);
#else
    // Without glass the openings are paint, which the frame's colour already holds.
    color = framedWall;
#endif
}
#endif
