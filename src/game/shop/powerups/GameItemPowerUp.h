#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

/// An item that is switched on for a while of play, and then cools down by the wall clock. What is left of both is
/// stored; being on is not.
class GameItemPowerUp : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemPowerUp>& type);

    static constexpr int updateCD = 3;  ///< seconds in one step of the countdown
    // The profile's keys are these followed by the ID.
    static constexpr std::string_view durationStorePrefix = "duration";
    static constexpr std::string_view cdStartStorePrefix = "cdStart";

    int Duration = 60;   ///< seconds for each unit owned
    int Cooldawn = 600;  ///< seconds

    bool Paused = false;  ///< while the shop is open
    bool isActive = false;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;  ///< as of the last `UpdateItem`

    int FullDuration() const;

    bool CanBeEquiped() const override;
    void UpdateItem() override;
    void OnBuy() override;

    virtual void Activate();

    /// Starts the cool-down.
    virtual void Deactivate();

    void ResetDuration();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    std::string DurationKey() const;
    std::string CooldownKey() const;
    bool IsCoolingDown() const;
    void StartCooldown(std::int64_t start);

    std::int64_t cdStartTime = 0;  ///< a file time
    float remainingUpdateCD = updateCD;
};

/// A power-up that puts another character in the hero's place.
class GameItemPlayerChanger final : public GameItemPowerUp {
public:
    static void Describe(Engine::TypeBuilder<GameItemPlayerChanger>& type);

    Engine::Ref<Engine::SceneObject> NewPlayerPrefab;   ///< a template with a `PlayerSetuperHelper`
    Engine::Vector3 ModelSizeVector{1.0f, 2.0f, 1.0f};  ///< metres of room that he needs: width, height, depth

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(const ItemParameters& values) const override;

private:
    bool HasRoom() const;
};

}  // namespace Game::Items
