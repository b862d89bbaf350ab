#pragma once

namespace Engine::Physics {

class BroadPhase;
struct Body;
struct Link;

/// Moves and turns a body by its velocities.
void Integrate(Body& body, float step);

/// Pulls a link's child back to its parent when a violent step has drawn them apart.
void CloseGap(const Link& link);

/// How much of its last travel a fast body can make before it would pass into or through something, from 0 to 1.
/// Fixtures must still be where the step found them.
float FreeShareOfTravel(const Body& body, const BroadPhase& broadPhase);

/// Cuts the last travel to its free share. The body keeps its velocity, so the next step meets the obstacle at full
/// speed.
void ShortenTravel(Body& body);

}  // namespace Engine::Physics
