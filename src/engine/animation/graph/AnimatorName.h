#pragma once

#include <string>
#include <string_view>

namespace Engine {

template <class T>
class TypeBuilder;

/// The name of an animator's parameter or state. Text converts to it; one that is made once and kept is compared and
/// looked up as a number.
class AnimatorName {
public:
    static void Describe(TypeBuilder<AnimatorName>& type);

    AnimatorName() = default;
    AnimatorName(std::string_view text);
    AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}
    AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}

    const std::string& Text() const;
    bool IsEmpty() const { return number == 0; }

    /// Small, and the same for equal texts.
    int Number() const { return number; }

    bool operator==(const AnimatorName&) const = default;

private:
    int number = 0;
};

}  // namespace Engine
