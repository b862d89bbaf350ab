/*
 * Registers the clip type with reflection, its length being a property without a setter.
 */
#include "engine/audio/SoundClip.h"

#include "engine/reflection/Describe.h"

namespace Engine {

void SoundClip::Describe(TypeBuilder<SoundClip>& type) {
    type.Property("Length", &SoundClip::Length);
}
REGISTER_CLASS(SoundClip);

}  // namespace Engine
