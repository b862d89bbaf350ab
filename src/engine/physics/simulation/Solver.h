#pragma once

#include <memory>

#include "engine/physics/simulation/Island.h"

namespace Engine::Physics {

/// Bullet's impulse solver. It keeps nothing between steps but its scratch space.
class Solver {
public:
    Solver();
    ~Solver();

    /// Changes the bodies' velocities so that they respect their contacts and links, and eases overlaps apart.
    void Solve(const Island& island, float step);

private:
    struct Workspace;
    std::unique_ptr<Workspace> workspace;
};

}  // namespace Engine::Physics
