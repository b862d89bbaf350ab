/*
 * Copies vectors and poses between the engine's types and Bullet's, one component at a time.
 */
#include "engine/physics/geometry/BulletMath.h"

#include <LinearMath/btTransform.h>

namespace Engine::Physics {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    const Quaternion& rotation = pose.Rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(pose.Position));
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
    // Bullet stores the rotation as a matrix, so this quaternion is computed from it and may
    // return with every sign flipped, which is the same rotation.
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {rotation.x(), rotation.y(), rotation.z(), rotation.w()}};
}

}  // namespace Engine::Physics
