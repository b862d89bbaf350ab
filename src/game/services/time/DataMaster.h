#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace Game {

/// Stores the server's time under profile keys, so that setting the device's clock earns nothing.
class DataMaster final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DataMaster>& type);

    static constexpr const char* key_array = "SavedPropertyArray";

    /// None when no loaded scene has one.
    static Engine::Ref<DataMaster> Instance();

    /// Stores nothing when the request fails.
    void SavePurchaseTime(const std::string& key);

    /// Stores a server time that is known already, at once.
    void StorePurchaseTime(const std::string& key, Engine::DateTime time);

    /// A local time.
    static Engine::DateTime UnixTimeStampToDateTime(double milliseconds);
    static void DeleteAllPropertys();

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<DataMaster> _instance;

    Engine::List<std::string> _listOfProperty;
};

}  // namespace Game
