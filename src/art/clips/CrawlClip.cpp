/*
 * Steps the hands and feet of one book pose through a stride cycle to make a crawl. OnEnable
 * checks the stance and keeps the pose in `base`; BodyAt works on a fresh copy of it, so no frame
 * builds on another.
 */
#include "art/clips/CrawlClip.h"

#include "art/clips/Stride.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

void CrawlClip::Describe(TypeBuilder<CrawlClip>& type) {
    type.Inherits<HumanoidClip>();
    type.Field("Pose", &CrawlClip::Pose);
    type.Field("Travel", &CrawlClip::Travel);
    type.Field("InPlace", &CrawlClip::InPlace);
    type.Field("Stance", &CrawlClip::Stance);
    type.Field("Lift", &CrawlClip::Lift);
    type.Field("Wriggle", &CrawlClip::Wriggle);
}
REGISTER_CLASS(CrawlClip);

void CrawlClip::OnEnable() {
    HumanoidClip::OnEnable();
    if (Stance <= 0.0f || Stance >= 1.0f) {
        throw Error("A crawl's stance must lie between 0 and 1");
    }
    Loop = true;
    // `InPlace` stops only the root motion; BodyAt still strides by `Travel`.
    Velocity = InPlace ? Vector3::Zero : Travel;
    base = Book->Get(Pose).InModelSpace();
}

BodyPose CrawlClip::BodyAt(float seconds) const {
    constexpr float GlanceDegrees = 30.0f;
    const float phase = seconds / Length;
    const auto offsetAt = [&](float limbPhase) {
        const Stride stride = Stride::At(limbPhase, Stance);
        return Travel * (stride.Along * Length) + Vector3::Back * (Lift * stride.Arch());
    };
    BodyPose body = base;
    body.Arms[BodyPose::Left].Target += offsetAt(phase);
    body.Legs[BodyPose::Right].Target += offsetAt(phase);
    body.Arms[BodyPose::Right].Target += offsetAt(phase + 0.5f);
    body.Legs[BodyPose::Left].Target += offsetAt(phase + 0.5f);

    // The shoulder of the higher hand rises, and so does the hip of the higher foot.
    const Vector3 way = Travel.Normalized();
    const float bend = Wriggle * Math::Sin(360.0f * phase) * way.y;
    // The chest is carried by the pelvis, so it needs twice the bend to tilt the other way.
    // Straight up at phase 0.25, the pelvis rolls by -9 degrees and the chest by -9 + 18 = 9.
    body.Pelvis.z -= bend;
    body.Torso.z += 2.0f * bend;
    // Straight down gives 60 degrees of pitch, straight right 30 of yaw, and straight up nothing.
    body.Head += Vector3{std::max(0.0f, -way.y) * 2.0f, way.x, 0.0f} * GlanceDegrees;
    return body;
}

}  // namespace Art
