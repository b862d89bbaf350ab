/*
 * Records server times in the profile and remembers which keys it used. A save asks for the
 * server's time and, when the answer arrives, writes it under the given key and adds that key to a
 * stored list. Resetting progress walks this list to clear the times and then the list itself.
 */
#include "game/services/time/DataMaster.h"

#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/time/ServerTime.h"

using namespace Engine;

namespace Game {

namespace {

// Runs during static initialisation, which puts the reset hook in place without a component having
// been created.
[[maybe_unused]] const bool isServerTimeLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::ServerTime] = &DataMaster::DeleteAllPropertys; });

}  // namespace

REGISTER_CLASS(DataMaster);

void DataMaster::Describe(TypeBuilder<DataMaster>& type) {
    type.State("_listOfProperty", &DataMaster::_listOfProperty);
    type.Method("SavePurchaseTime", &DataMaster::SavePurchaseTime);
}

Ref<DataMaster> DataMaster::Instance() {
    if (!_instance) {
        _instance = FindInScene<DataMaster>();
    }
    return _instance;
}

void DataMaster::OnCreate() {
    _listOfProperty = BaseProfile::ResolveArray<std::string>(key_array);
}

void DataMaster::SavePurchaseTime(const std::string& key) {
    // The key is copied into the callback because the answer may arrive after the caller's string
    // is gone.
    RequestServerTime(*this, [this, key](DateTime time) { StorePurchaseTime(key, time); });
}

void DataMaster::StorePurchaseTime(const std::string& key, DateTime time) {
    // Grouped so that a time and its entry in the key list go together; a time missing from the
    // list would be passed over by a reset.
    Preferences::Group([&] {
        BaseProfile::StoreValue(std::to_string(time.ToBinary()), key);
        if (_listOfProperty.AddUnique(key)) {
            BaseProfile::StoreArray(_listOfProperty, key_array);
        }
    });
}

DateTime DataMaster::UnixTimeStampToDateTime(double milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).ToLocalTime();
}

void DataMaster::DeleteAllPropertys() {
    for (const std::string& key : BaseProfile::ResolveArray<std::string>(key_array)) {
        BaseProfile::ClearValue(key);
    }
    BaseProfile::ClearArray(key_array);
}

}  // namespace Game
