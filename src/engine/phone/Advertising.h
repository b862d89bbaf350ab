#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/math/Color.h"

namespace Engine::Phone {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

/// What the service says of one advertisement.
struct AdInfo {
    AdFormat Format = AdFormat::Interstitial;
    std::string UnitId;
    std::string Network;
    double Revenue = 0.0;  ///< US dollars
};

struct AdEvents {
    using Event = Signal<const AdInfo&>;

    Event Loaded;
    Event LoadFailed;
    Event Displayed;
    Event DisplayFailed;
    Event Clicked;
    Event RevenuePaid;
    Event RewardReceived;
    Event Hidden;
};

/// The advertising mediation. Loads and listeners are accepted before it is initialised.
/// A full-screen advertisement covers the game, takes all input and holds the world until it closes.
class Advertising {
public:
    virtual ~Advertising() = default;

    Signal<> Initialised;

    virtual std::string PlatformName() const = 0;
    virtual void Initialise(const std::string& sdkKey) = 0;
    virtual AdEvents& Events(AdFormat format) = 0;
    virtual void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;

    /// From `Loaded` until it is shown.
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// The banner stands at the bottom centre. A show that comes before its creation is remembered.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
    virtual void SetBannerShown(const std::string& unitId, bool isShown) = 0;
};

struct BidRequest {
    AdFormat Format = AdFormat::Interstitial;
    std::string Slot;
    int Width = 0;  ///< density-independent pixels; 0 for the whole screen
    int Height = 0;
};

struct BidAnswer {
    bool IsBid = false;
    std::string Text;  ///< the bid, or why there is none
};

/// Header bidding. Every request is answered.
class Bidding {
public:
    virtual ~Bidding() = default;

    virtual void Initialise(const std::string& appId) = 0;
    virtual void SetNetwork(const std::string& name) = 0;
    virtual void SetLogging(bool isOn) = 0;
    virtual void SetTesting(bool isOn) = 0;
    virtual void Request(const BidRequest& request, const Object& owner, std::function<void(BidAnswer)> answer) = 0;
};

Advertising& Ads();
Bidding& HeaderBidding();

}  // namespace Engine::Phone
