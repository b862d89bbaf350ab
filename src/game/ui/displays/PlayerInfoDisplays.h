#pragma once

#include "engine/scene/Component.h"
#include "game/character/progress/PlayerInfoType.h"

namespace Engine {
class Label;
class Picture;
class Slider;
}  // namespace Engine

namespace Game::UI {

/// The base of the widgets that follow one counter of the player's wallet or progress.
class PlayerInfoDisplayBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerInfoDisplayBase>& type);

    void OnChangeValue(int value);

protected:
    void OnCreate() override;
    virtual Character::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;
};

/// The way to the next level, as a bar and as "250/1100".
class PlayerExperienceDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(Engine::TypeBuilder<PlayerExperienceDisplay>& type);

    Engine::Ref<Engine::Slider> SliderLink;
    Engine::Ref<Engine::Label> TextLink;

protected:
    Character::PlayerInfoType GetInfoType() const override { return Character::PlayerInfoType::Experience; }
    void Display() override;
};

/// Any counter, as a short number.
class PlayerIntInfoDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(Engine::TypeBuilder<PlayerIntInfoDisplay>& type);

    Character::PlayerInfoType InfoType = Character::PlayerInfoType::Money;
    Engine::Ref<Engine::Label> TextLink;
    std::string m_Prefix;
    Engine::Signal<> OnMax;  ///< whenever it shows the most that the counter can hold

protected:
    Character::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// Follows the VIP level, whose picture is the same at every level.
class PlayerVipLevelDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(Engine::TypeBuilder<PlayerVipLevelDisplay>& type);

    Engine::Ref<Engine::Picture> ImageLink;

protected:
    Character::PlayerInfoType GetInfoType() const override { return Character::PlayerInfoType::VipLvL; }
    void Display() override {}
};

/// Keeps its object active exactly while there are upgrade points to spend.
class LevelUpedButton final : public Engine::Component {
protected:
    void OnCreate() override;

private:
    void ShowFor(int upgradePoints);
};

}  // namespace Game::UI
