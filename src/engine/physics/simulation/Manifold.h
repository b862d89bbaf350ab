#pragma once

#include <memory>

#include "engine/physics/Contact.h"

class btPersistentManifold;

namespace Engine::Physics {

struct Fixture;

/// The points at which two solid fixtures touch, remembered from step to step with the impulses that they bore.
class Manifold {
public:
    Manifold();
    ~Manifold();

    /// Follows the fixtures to their new places. Answers whether they touch.
    bool Update(const Fixture& first, const Fixture& second);
    void Clear();

    /// Fills in points, normals and impulse, as the first fixture feels them.
    void Describe(Contact& contact) const;

    /// Only while they touch.
    btPersistentManifold& ForSolver() { return *points; }

private:
    std::unique_ptr<btPersistentManifold> points;
};

}  // namespace Engine::Physics
