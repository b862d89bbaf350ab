#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Game::FollowUs {

/// Three buttons to the maker's pages. The first visit to any of them pays a bonus.
class FollowUs final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FollowUs>& type);

    static bool BonusUsed();
    static void SetBonusUsed(bool isUsed);

    int bonus = 15000;  ///< money
    Engine::Ref<Engine::Label> bonusText;
    std::array<std::string, 3> Pages;  ///< their addresses

    void openSocialPage1() { Open(Pages[0]); }
    void openSocialPage2() { Open(Pages[1]); }
    void openSocialPage3() { Open(Pages[2]); }

protected:
    void OnStart() override { UpdateText(); }

private:
    void Open(const std::string& page);
    void UpdateText();
};

}  // namespace Game::FollowUs
