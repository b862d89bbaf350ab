/*
 * Turns a finger's successive positions into a value by the chosen style; Begin has to come before
 * the first Advance.
 */
#include "game/input/widgets/Swipe.h"

#include <utility>

#include "engine/platform/Screen.h"

using namespace Engine;

namespace Game::Inputs {

void Swipe::Begin(Vector2 position, ControlStyle style) {
    previousTouchPos = position;
    if (style != ControlStyle::Absolute) {
        onDownPosition = position;
    }
}

Vector2 Swipe::Advance(Vector2 position, ControlStyle style) {
    const Vector2 move = position - std::exchange(previousTouchPos, position);
    if (style == ControlStyle::Look) {
        // On a screen of 2000 by 1000, a move of 20 pixels gives 0.01 along either axis.
        return move / std::max(Screen::Size().x, Screen::Size().y);
    }
    return (style == ControlStyle::Swipe ? move : position - onDownPosition).Normalized();
}

}  // namespace Game::Inputs
