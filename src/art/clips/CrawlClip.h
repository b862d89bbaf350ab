#pragma once

#include "art/clips/HumanoidClip.h"

namespace Art {

/// A looping crawl on all fours over a wall in front of the figure, each hand moving with the opposite foot.
class CrawlClip final : public HumanoidClip {
public:
    static void Describe(Engine::TypeBuilder<CrawlClip>& type);

    std::string Pose = "Cling";  ///< hands and feet planted in the middle of their reach
    Engine::Vector3 Travel;      ///< m/s over the wall
    bool InPlace = false;        ///< no root motion, because code moves the body at that speed
    float Stance = 0.55f;        ///< share of the length that each limb holds on
    float Lift = 0.1f;           ///< metres that it comes off the wall
    float Wriggle = 9.0f;        ///< degrees that the trunk bends with each move

protected:
    void OnEnable() override;
    BodyPose BodyAt(float seconds) const override;

private:
    BodyPose base;
};

}  // namespace Art
