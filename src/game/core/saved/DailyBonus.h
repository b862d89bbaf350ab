#pragma once

#include "engine/base/Ref.h"

namespace Engine {
class Component;
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game {

/// What one day of the daily-bonus screen pays.
struct DailyBonus {
    static void Describe(Engine::TypeBuilder<DailyBonus>& type);

    Engine::Ref<Engine::Sprite> Icon;
    int Money = 0;
    int Gems = 0;
    Engine::Ref<Engine::Component> Item;  ///< a `GameItem` of the catalogue, or none
};

}  // namespace Game
