/*
 * Plays the advertising and bidding services with local cards and canned answers. A load puts its
 * unit among the ready ones; Show spends it, raises a card and lets Run count it down until Close.
 * The banner takes another way: its calls only record what is wanted, and RefreshBanner brings the
 * screen into line on each run. Most events go out through Later, so callers hear of them after
 * their call has returned.
 */
#include "engine/base/Enumeration.h"
#include "engine/base/Time.h"
#include "engine/phone/Advertising.h"
#include "engine/phone/Device.h"
#include "engine/phone/Journal.h"
#include "engine/phone/local/Cover.h"
#include "engine/phone/local/Switchboard.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace Engine::Phone {

namespace {

/// Shows house cards in place of advertisements.
class LocalAdvertising final : public System, public Advertising {
public:
    LocalAdvertising() : System("advertising", {Phase::Input}) {}

    std::string PlatformName() const override { return "house_mediation"; }
    AdEvents& Events(AdFormat format) override { return events.at(static_cast<std::size_t>(format)); }
    // The format is ignored here and in the ready list, so two formats sharing a unit id would
    // also share its readiness.
    bool IsReady(AdFormat, const std::string& unitId) const override { return readyUnits.Contains(unitId); }

    void Initialise(const std::string&) override {
        Journal::Write("ads", "initialise");
        if (!IsInMode("ads", "never")) {
            Later(*this, [this] { Initialised.Emit(); });
        }
    }

    void SetExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
        Journal::Write("ads", "extra parameter", {{key, value}});
    }

    void Load(AdFormat format, const std::string& unitId) override {
        Note("load", format);
        // The details are captured by value, since the caller's id may be gone when the answer
        // comes. The mode is read then too, not at the time of the call.
        Later(*this, [this, ad = InfoOf(format, unitId)] { FinishLoading(ad); });
    }

    void Show(AdFormat format, const std::string& unitId) override {
        const AdInfo ad = InfoOf(format, unitId);
        // Remove comes first, so a ready unit is spent even when another card is up or the mode
        // makes the display fail; it must be loaded again before the next try.
        if (!readyUnits.Remove(unitId) || cover.IsUp() || IsInMode("ads", "display-fails")) {
            Note("display failed", format);
            Later(*this, [this, ad] { Events(ad.Format).DisplayFailed.Emit(ad); });
            return;
        }
        Note("show", format);
        RaiseCard(ad);
        Later(*this, [this, ad] {
            Events(ad.Format).Displayed.Emit(ad);
            Events(ad.Format).RevenuePaid.Emit(ad);
        });
    }

    void CreateBanner(const std::string& unitId) override {
        banner = InstantiateInactive(Template::Load("ui/phone/Banner"));
        banner->SetName("PhoneBanner");
        banner->KeepAlive();
        // A banner becomes ready like any other unit, but showing it does not spend it.
        Load(AdFormat::Banner, unitId);
    }

    void SetBannerBackground(const std::string&, Color color) override {
        if (banner) {
            banner->FindInChildren<Picture>()->Color = color;
        }
    }

    void SetBannerShown(const std::string& unitId, bool isShown) override {
        Note(isShown ? "show" : "hide", AdFormat::Banner);
        // Only noted for RefreshBanner, so a wish made before the banner exists or has loaded
        // takes effect later. Of several wishes between two runs, the last one counts.
        wantedBanner = isShown ? unitId : "";
    }

    void Run(Phase) override {
        RefreshBanner();
        if (cover.IsUp()) {
            CountDown();
        }
    }

private:
    static constexpr double CardSeconds = 2.0;
    static constexpr double VideoSeconds = 3.0;
    static constexpr double RevenueOfAnImpression = 0.0125;
    static constexpr Vector2 PhoneBannerSize{320.0f, 50.0f};
    static constexpr Vector2 TabletBannerSize{728.0f, 90.0f};
    static constexpr float LetteringShare = 0.34f;  // of the card's height: a phone's keeps the lettering of its layout

    static AdInfo InfoOf(AdFormat format, const std::string& unitId) {
        return {format, unitId, "house", RevenueOfAnImpression};
    }

    static void Note(std::string_view what, AdFormat format) {
        Journal::Write("ads", fmt::format("{} {}", what, EnumName(format)));
    }

    void FinishLoading(const AdInfo& ad) {
        Switchboard::Mode& mode = SystemOf<Switchboard>().Modes.At("ads");
        // The mode's name is tested first, so the number falls only under "fail-next". With 3, the
        // comparisons see 3, 2 and 1 and fail three loads; the fourth sees 0 and succeeds. All
        // formats draw on the same count.
        const bool isToldToFail = mode.Name == "fail-next" && mode.Number-- > 0.0;
        if (isToldToFail || mode.Name == "no-fill" || mode.Name == "never") {
            Events(ad.Format).LoadFailed.Emit(ad);
            return;
        }
        // Loading a unit twice before showing it still allows only one show.
        readyUnits.AddUnique(ad.UnitId);
        Events(ad.Format).Loaded.Emit(ad);
    }

    void RaiseCard(const AdInfo& ad) {
        const bool isVideo = ad.Format == AdFormat::Rewarded;
        shown = ad;
        // Unscaled time, because the raised cover holds the world while the countdown has to go
        // on.
        closingTime = Time::ExactUnscaledNow() + (isVideo ? VideoSeconds : CardSeconds);
        cover.Raise("Advertisement");
        // The card closes itself when its countdown ends: an X beside it would only say the same. The mode in which
        // the player gives up early has one.
        cover.Part("Close").SetActive(IsInMode("ads", "early-close"));
        cover.OnClick("Close", this, [this] { Close(); });
        // A click is only reported; the card stays up until its countdown ends or Close is
        // pressed.
        cover.OnClick("Card", this, [this] { Events(shown.Format).Clicked.Emit(shown); });
    }

    void CountDown() {
        const double secondsLeft = closingTime - Time::ExactUnscaledNow();
        const bool isVideo = shown.Format == AdFormat::Rewarded;
        // Rounded up, so 1.2 seconds left read as 2.
        cover.SetText("Countdown",
                      fmt::format("{} {:.0f}", isVideo ? "Reward in" : "Closes in", std::ceil(secondsLeft)));
        if (secondsLeft > 0.0) {
            return;
        }
        // Only a countdown that has run out gets here. The Close button calls Close directly, so a
        // video given up early brings Hidden without a reward.
        if (isVideo) {
            Later(*this, [this, ad = shown] { Events(ad.Format).RewardReceived.Emit(ad); });
        }
        Close();
    }

    void Close() {
        Note("closed", shown.Format);
        cover.Lower();
        // The advertisement is copied because a new Show may overwrite the shown one before the
        // event goes out.
        Later(*this, [this, ad = shown] { Events(ad.Format).Hidden.Emit(ad); });
    }

    void RefreshBanner() {
        if (!banner) {
            return;
        }
        const bool wasShown = banner->IsActive();
        // Decided afresh on each run, so the banner appears once the wanted unit is ready,
        // whichever of the two came first.
        banner->SetActive(readyUnits.Contains(wantedBanner));
        if (!banner->IsActive()) {
            return;
        }
        // Density-independent pixels count 160 to the inch. At 320 dots per inch the density is 2
        // and a phone's banner is 640 by 100 pixels; a canvas scale of 1.25 makes that 512 by 80
        // units, with lettering of 27.2.
        const float density = std::max(Screen::DotsPerInch() / 160.0f, 1.0f);
        const Vector2 pixels = (Device().IsTablet() ? TabletBannerSize : PhoneBannerSize) * density;
        const Vector2 size = pixels / banner->Find<Canvas>()->Scale();
        if (Widget& card = banner->FindInChildren<Picture>()->GetWidget(); !card.Size().Approximately(size)) {
            card.SetSize(size);
        }
        // A tablet's taller card carries its lettering larger, as an advertisement of that size does, rather than a
        // phone's line in the middle of a dark box.
        if (Label& lettering = *banner->FindInChildren<Label>(); lettering.Size() != size.y * LetteringShare) {
            lettering.SetSize(size.y * LetteringShare);
        }
        // Pays once for each change from hidden to shown, not on every run; hiding the banner and
        // showing it again later pays again.
        if (!wasShown) {
            Events(AdFormat::Banner).RevenuePaid.Emit(InfoOf(AdFormat::Banner, wantedBanner));
        }
    }

    // Indexed by the value of AdFormat, so a fifth format needs a fifth entry; without it, Events
    // would throw.
    std::array<AdEvents, 4> events;
    List<std::string> readyUnits;
    Cover cover;
    AdInfo shown;
    double closingTime = 0.0;
    Ref<SceneObject> banner;
    std::string wantedBanner;
};

class LocalBidding final : public System, public Bidding {
public:
    LocalBidding() : System("bidding") {}

    void Initialise(const std::string&) override { Journal::Write("bidding", "initialise"); }
    void SetNetwork(const std::string& name) override { Journal::Write("bidding", "network", {{"name", name}}); }
    void SetLogging(bool isOn) override { Journal::Write("bidding", isOn ? "logging on" : "logging off"); }
    void SetTesting(bool isOn) override { Journal::Write("bidding", isOn ? "testing on" : "testing off"); }

    void Request(const BidRequest& request, const Object& owner, std::function<void(BidAnswer)> answer) override {
        Journal::Write("bidding", "request",
                       {{"format", EnumName(request.Format)}, {"width", request.Width}, {"height", request.Height}});
        // The mode is read when the answer is given. Any mode but "bid" yields no bid, and the
        // answer is called either way.
        Later(owner, [answer] {
            answer(IsInMode("bidding", "bid") ? BidAnswer{true, "house bid"} : BidAnswer{false, "no bid"});
        });
    }
};

}  // namespace

Advertising& Ads() {
    return SystemOf<LocalAdvertising>();
}

Bidding& HeaderBidding() {
    return SystemOf<LocalBidding>();
}

}  // namespace Engine::Phone
