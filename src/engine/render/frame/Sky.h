#pragma once

namespace Engine {

class Painter;
struct Lighting;

/// Paints the backdrop, the sun and the clouds on every pixel that nothing solid has covered.
void PaintSky(const Lighting& lighting, Painter& painter);

}  // namespace Engine
