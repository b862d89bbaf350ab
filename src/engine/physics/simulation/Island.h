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
};

}  // namespace Engine::Physics
