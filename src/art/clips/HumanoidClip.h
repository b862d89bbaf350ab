#pragma once

#include "art/clips/PoseSketch.h"
#include "engine/animation/AnimationClip.h"

namespace Art {

/// A clip for the human skeleton. A subclass says how the body stands at each moment, and this finds the bones.
class HumanoidClip : public Engine::AnimationClip {
public:
    static void Describe(Engine::TypeBuilder<HumanoidClip>& type);

    Engine::Ref<PoseBook> Book;      ///< by default "animation/Poses"
    bool Mirror = false;             ///< swaps left and right in the poses; root motion stays as it is written
    Engine::List<std::string> Only;  ///< drives only the bones of these names and all below them; empty for all

protected:
    void OnEnable() override;
    void Generate(Engine::ClipFrames& result) const final;

    virtual BodyPose BodyAt(float seconds) const = 0;

private:
    bool Drives(Engine::HumanBone bone) const;
};

}  // namespace Art
