/*
 * Keeps a single notice about a weapon, its text and item ID, in the profile store and in a cached
 * copy. Reads go through Current, which loads the stored pair once. Announce writes the store and
 * the cache together, and both Forget and Withdraw end there.
 */
#include "game/shop/loadout/NewWeaponNews.h"

#include <optional>

#include "engine/storage/Preferences.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game::Shop {

namespace {

constexpr std::string_view TextKey = "NewWeaponNoticeText";
constexpr std::string_view WeaponKey = "NewWeaponNoticeWeapon";

struct Announcement {
    std::string Text;
    int WeaponItemId = 0;
};

/// Read from the store on first use.
const Announcement& Current(std::optional<Announcement> replacement = std::nullopt) {
    static std::optional<Announcement> current;
    // A replacement fills the cache without reading the store, so Announce works even before the
    // first read.
    if (replacement) {
        current = std::move(replacement);
    } else if (!current) {
        current =
            Announcement{BaseProfile::ResolveValue<std::string>(TextKey, ""), BaseProfile::ResolveValue(WeaponKey, 0)};
    }
    return *current;
}

const bool isNewsLinked =
    CoreLinks::Register([](CoreLinks& links) { links.ResetProgress[ProgressOwner::Notices] = &NewWeaponNews::Forget; });

}  // namespace

void NewWeaponNews::Announce(std::string text, int weaponItemId) {
    Preferences::Group([&] {
        BaseProfile::StoreValue(text, TextKey);
        BaseProfile::StoreValue(weaponItemId, WeaponKey);
    });
    // The move comes last, because the group above still reads the text by reference.
    Current(Announcement{std::move(text), weaponItemId});
}

void NewWeaponNews::Forget() {
    Announce("", 0);
}

void NewWeaponNews::Withdraw(int weaponItemId) {
    // An ID of 0 would match a notice that is already empty, so it is turned away first.
    if (weaponItemId != 0 && WeaponItemId() == weaponItemId) {
        Forget();
    }
}

const std::string& NewWeaponNews::Text() {
    return Current().Text;
}

int NewWeaponNews::WeaponItemId() {
    return Current().WeaponItemId;
}

}  // namespace Game::Shop
