#pragma once

#include "engine/math/Pose.h"

class btTransform;
class btVector3;

namespace Engine::Physics {

// Bullet's formulas do not depend on handedness, so numbers pass unchanged.
btVector3 ToBullet(Vector3 vector);
btTransform ToBullet(const Pose& pose);
Vector3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace Engine::Physics
