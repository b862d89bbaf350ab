/*
 * Gives each distinct text a number from one table that the whole program shares, so that names
 * are compared without touching their texts.
 */
#include "engine/animation/graph/AnimatorName.h"

#include <deque>
#include <unordered_map>

#include "engine/animation/graph/ReadFromText.h"

namespace Engine {

namespace {

struct NameTable {
    std::deque<std::string> Texts{""};  ///< a deque, so that the views below stay valid
    std::unordered_map<std::string_view, int> Numbers{{"", 0}};
};

NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

void AnimatorName::Describe(TypeBuilder<AnimatorName>& type) {
    type.ShortForm(&ReadFromText<AnimatorName>);
}

AnimatorName::AnimatorName(std::string_view text) {
    NameTable& names = Names();
    if (const auto known = names.Numbers.find(text); known != names.Numbers.end()) {
        number = known->second;
        return;
    }
    number = static_cast<int>(names.Texts.size());
    // The text goes into the deque first, because the map's key must be a view of that stored
    // copy; the caller's text may be gone soon after.
    names.Numbers.emplace(names.Texts.emplace_back(text), number);
}

const std::string& AnimatorName::Text() const {
    return Names().Texts[number];
}

}  // namespace Engine
