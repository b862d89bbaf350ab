#pragma once

#include "kit/ragdoll/RagdollCharacter.h"

namespace Pellum::Framework {

/// A kind of limb's joint. Its anchor and its drives' greatest forces are not taken from here.
using RagdollConfigurableConfig = Engine::JointSettings;

/// Connects and sets up the joints of the `RagdollCharacter` on its object, as soon as their content has been read.
class RagdollCreator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RagdollCreator>& type);

    RagdollCreator();

    RagdollConfigurableConfig body, pelvis, arm_1, arm_2, leg_1, leg_2, foot;

    /// A limb without a joint is reported and passed over. Answers whether none was missing.
    bool GenerateRagdoll();

    static void OnInitConfiguration(Engine::ConfigurableJoint& joint, const RagdollConfigurableConfig& config);

protected:
    void OnContentLoaded() override { GenerateRagdoll(); }

private:
    struct Wiring {
        const char* Name;
        RagdollCharacter::Limb Limb;
        RagdollCharacter::Muscle* Joint;
        RagdollCharacter::Limb Parent;  ///< none for the pelvis, whose joint keeps the body that it was given
        const RagdollConfigurableConfig* Config;
        bool IsRequired = true;
    };

    Engine::List<Wiring> WiringOf(RagdollCharacter& doll) const;
};

}  // namespace Pellum::Framework
