/*
 * Mirrors `StuffManager::ActivePowerUps` as a row of pooled countdown icons. The panel compares
 * that list with its own map when it is enabled and then periodically from the physics step: icons
 * of ended power-ups go back to the pool, new ones are added, and the row is resized to fit.
 * Between these checks each icon counts down by itself every frame and corrects itself against its
 * power-up. Icons are reused, so `Init` must run each time one is taken from the pool.
 */
#include "game/shop/powerups/PowerUpTimeStatus.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/layout/Layout.h"
#include "game/core/pools/PoolManager.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/powerups/GameItemPowerUp.h"
#include "game/ui/displays/UIDescriptor.h"

using namespace Engine;

namespace Game::Shop {

using Items::StuffManager;

static constexpr int SecondsInMinute = 60;

REGISTER_CLASS(PowerUpTimeStatusItem);

void PowerUpTimeStatusItem::Describe(TypeBuilder<PowerUpTimeStatusItem>& type) {
    type.Field("ShowedImage", &PowerUpTimeStatusItem::ShowedImage);
    type.Field("Filler", &PowerUpTimeStatusItem::Filler);
    type.Field("TimerText", &PowerUpTimeStatusItem::TimerText);
    type.Field("ShowDescriptionOnClick", &PowerUpTimeStatusItem::ShowDescriptionOnClick);
    type.State("remainingTime", &PowerUpTimeStatusItem::remainingTime);
    type.Method("ShowDescription", &PowerUpTimeStatusItem::ShowDescription);
}

void PowerUpTimeStatusItem::Init(Ref<Items::GameItemPowerUp> powerUp) {
    CurrentPowerUp = powerUp;
    myRectTransform = &Widget::Of(GetObject());
    ShowedImage->Sprite = powerUp->ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(powerUp->RemainingDuration);
    // No real count is -1, so the first frame writes the text even if a reused icon still shows
    // that of its last power-up.
    lastRemMin = -1;
    lastRemSec = -1;
}

// The smooth count can fall below zero before the power-up is switched off and its icon removed;
// the label then stays at 0.
int PowerUpTimeStatusItem::WholeSecondsLeft() const {
    return std::max(Math::FloorToInt(remainingTime), 0);
}

void PowerUpTimeStatusItem::OnFrame() {
    if (!CurrentPowerUp) {
        return;
    }
    // The power-up itself counts in steps of several seconds.
    remainingTime -= Time::Delta();
    // Steps of 3 seconds keep the two counts up to about 3 apart in normal running, which the
    // limit of 4 tolerates. A larger gap, as after a refill, makes the icon jump to the power-up's
    // own count.
    if (const auto counted = static_cast<float>(CurrentPowerUp->RemainingDuration);
        std::abs(remainingTime - counted) > MaxTimeDiff) {
        remainingTime = counted;
    }
    // With a `Duration` of 60 and 45 seconds left, the filler stands at 0.25.
    Filler->SetFillAmount(1.0f - Math::InverseLerp(0.0f, static_cast<float>(CurrentPowerUp->Duration), remainingTime));
    const int seconds = WholeSecondsLeft();
    if (seconds >= SecondsInMinute) {
        // Forgetting the other unit's last value makes sure that the text is written when the
        // display changes over. Within one unit it is set only on a change: 125 and 121 seconds
        // both show "2m", while 7 seconds show "07".
        lastRemSec = -1;
        if (const int minutes = seconds / SecondsInMinute; minutes != std::exchange(lastRemMin, minutes)) {
            TimerText->SetText(fmt::format("{}m", minutes));
        }
    } else {
        lastRemMin = -1;
        if (seconds != std::exchange(lastRemSec, seconds)) {
            TimerText->SetText(fmt::format("{:02}", seconds));
        }
    }
}

// At 125 seconds the description ends in "(02:05)". `Init` must have run, as it supplies both the
// power-up and the widget to point at.
void PowerUpTimeStatusItem::ShowDescription() const {
    if (!ShowDescriptionOnClick) {
        return;
    }
    const std::string description =
        fmt::format("{} ({:02}:{:02})", CurrentPowerUp->ShopVariables.Description, WholeSecondsLeft() / SecondsInMinute,
                    WholeSecondsLeft() % SecondsInMinute);
    UI::UIDescriptor::Instance()->ShowInfo(myRectTransform, description, DescriptionShowedTime);
}

REGISTER_CLASS(PowerUpTimeStatusPanel);

void PowerUpTimeStatusPanel::Describe(TypeBuilder<PowerUpTimeStatusPanel>& type) {
    type.Field("ContentContainer", &PowerUpTimeStatusPanel::ContentContainer);
    type.Field("StatusItemPrefab", &PowerUpTimeStatusPanel::StatusItemPrefab);
    type.Field("RatioFitter", &PowerUpTimeStatusPanel::RatioFitter);
    type.Field("GridLayoutGroup", &PowerUpTimeStatusPanel::GridLayoutGroup);
    type.Field("AdditionalAspectRatio", &PowerUpTimeStatusPanel::AdditionalAspectRatio);
    type.Field("MaxShowedItemsCount", &PowerUpTimeStatusPanel::MaxShowedItemsCount);
    type.Field("MinRemainingDurationToShow", &PowerUpTimeStatusPanel::MinRemainingDurationToShow);
}

void PowerUpTimeStatusPanel::OnCreate() {
    image = Find<Picture>();
    lastAspectRatio = AspectRatio();
}

float PowerUpTimeStatusPanel::AspectRatio() const {
    const Vector2 size = RatioFitter->Size();
    // A fitter without height gives 0 instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 0.0f;
}

// Ended power-ups are cleared out before the row is filled, so that their places count as free
// under `MaxShowedItemsCount`.
void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    // A copy, because entries are removed from the map inside the loop.
    const auto tracked = powerUpToStatus;
    for (const auto& [powerUp, icon] : tracked) {
        if (!StuffManager::ActivePowerUps.Contains(powerUp)) {
            PoolManager::Instance()->ReturnToPool(icon);
            powerUpToStatus.Remove(powerUp);
        }
    }
    FillContent();
    FitToIcons();
}

void PowerUpTimeStatusPanel::FillContent() {
    for (const Ref<Items::GameItemPowerUp>& powerUp : StuffManager::ActivePowerUps) {
        // Places go in the order of switching on. With a limit of 2, a third power-up waits for a
        // later check after one of the first two has ended.
        if (MaxShowedItemsCount > 0 && powerUpToStatus.Count() >= MaxShowedItemsCount) {
            return;
        }
        // With a threshold of 30, a power-up with 45 seconds left is passed over until a later
        // check finds 30 or less. Once shown it stays until it is switched off, even if it is
        // refilled.
        const bool isTooEarly =
            MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow;
        if (isTooEarly || powerUpToStatus.Contains(powerUp)) {
            continue;
        }
        const Ref<PowerUpTimeStatusItem> icon = PoolManager::Instance()->GetFromPool(StatusItemPrefab);
        icon->GetTransform().SetParent(ContentContainer, Keep::LocalPose);
        // Fixes the size whatever scale the pooled icon came with.
        icon->GetTransform().SetLocalScale(Vector3::One);
        icon->Init(powerUp);
        powerUpToStatus[powerUp] = icon;
    }
}

// Hides the background and stops the layout while there are no icons, leaving the size as it was.
void PowerUpTimeStatusPanel::FitToIcons() {
    const bool hasIcons = !powerUpToStatus.empty();
    image->SetEnabled(hasIcons);
    GridLayoutGroup->SetEnabled(hasIcons);
    // Three icons and the default extra of 0.5 make 3.5 heights, so a row 40 high becomes 140
    // wide. The height is never changed.
    const float wanted = AdditionalAspectRatio + static_cast<float>(powerUpToStatus.Count());
    if (hasIcons && wanted != AspectRatio()) {
        const float height = RatioFitter->Size().y;
        RatioFitter->SetSize({height * wanted, height});
        lastAspectRatio = wanted;
    }
}

}  // namespace Game::Shop
