#pragma once

#include <string>

#include "engine/base/List.h"

namespace Game::Quests {

class Qwest;

/// Someone who speaks in a quest's dialog. A name that ends in " (phone)" or " (radio)" speaks from afar, and the
/// dialog shows it so: "Mags (phone)".
struct Speaker {
    static constexpr std::string_view Hero = "You";

    std::string Name;  ///< without the mark of a call
    bool IsOnCall = false;

    /// Whether he must stand beside the hero while he speaks.
    bool IsFaceToFace() const { return !IsOnCall && Name != Hero; }

    static Speaker Named(std::string_view actor);
};

/// Everybody who speaks in a dialog's text, each once, in the order in which they first speak. None for a text too
/// short to be played.
Engine::List<Speaker> SpeakersIn(const std::string& dialogText);

/// The names of everybody but the hero who speaks in any of the quest's dialogs, face to face or not.
Engine::List<std::string> PeopleWhoSpeakIn(const Qwest& quest);

}  // namespace Game::Quests
