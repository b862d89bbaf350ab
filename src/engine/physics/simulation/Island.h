#pragma once

#include <vector>

namespace Engine::Physics {

struct Body;
struct Link;
struct Pair;

/// Dynamic bodies that touch or are linked. They are solved together, and fall asleep together.
struct Island {
    std::vector<Body*> Bodies;
    std::vector<Pair*> Contacts;
    std::vector<Link*> Links;
    /// Of the contacts, those with a sleeper that is merely leaned on: it stays asleep and holds still, as the ground
    /// does, unless the solver has to press it too hard.
    std::vector<Pair*> Leanings;
};

}  // namespace Engine::Physics
