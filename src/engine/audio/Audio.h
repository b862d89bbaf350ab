#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class SoundClip;
template <class T>
class TypeBuilder;

/// One line in the list of what can be heard.
struct AudibleSound {
    static void Describe(TypeBuilder<AudibleSound>& type);

    std::string Clip;     ///< its path
    std::string Source;   ///< the path of the object that plays it; empty for a sound at a point
    float Volume = 0.0f;  ///< as it reaches the listener
    float Pitch = 1.0f;
    float PlayTime = 0.0f;  ///< seconds into the clip
};

/// Sound as a whole.
class Audio {
public:
    static void Describe(TypeBuilder<Audio>& type);

    /// Sends this world's sound to the sound card. Without one it warns, and the game runs silent.
    static void OpenDevice();

    /// Plays a clip once at a place, with a source's default reach. None plays nothing.
    static void PlayAtPoint(Ref<SoundClip> clip, Vector3 position, float volume = 1.0f);

    /// What can be heard now, loudest first.
    static List<AudibleSound> Audible();

    /// How often a clip whose path contains the text has been heard so far.
    static int TimesHeard(std::string_view text);
};

}  // namespace Engine
