#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Text.h"
#include "engine/phone/Journal.h"
#include "engine/phone/LocalProviders.h"
#include "engine/phone/local/LineFile.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Widget.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/analytics/AnalyticsServiceManager.h"
#include "game/services/analytics/LifetimeRevenue.h"
#include "game/services/events/Analytics.h"
#include "game/services/events/AnalyticsManager.h"
#include "game/services/events/FPSCountersController.h"
#include "game/services/events/RetentionChecker.h"
#include "game/services/legacy/AdsManager_Old.h"
#include "game/services/store/IAPController.h"
#include "game/services/store/IAPManager.h"
#include "game/services/time/DataMaster.h"
#include "game/services/time/DateMaster.h"
#include "game/services/time/ServerTime.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;
using testing::ElementsAre;

using Services = GameTest;

namespace {

/// A loopback port that was free a moment ago and is closed again, so that nobody answers there.
int ClosedLoopbackPort() {
    // Binding to port 0 lets the system pick a free port, and getsockname then writes the chosen
    // one back into address. The port stands there in network byte order, hence the ntohs at the
    // end.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

}  // namespace

// The count before each wait shows that the previous wait ended in exactly one more load. The
// waits double from 2 to 64 seconds and then stay at 64, which is why 64 stands in the list twice.
TEST_F(Services, FailedLoadsAreRetriedAfterDoublingWaitsOfAtMostAMinute) {
    Phone::SetMode("ads", "no-fill");
    AdsMediationManager::Instance();
    // This second comes on top of the waits, so every later count is taken a little after a load
    // has fallen due and not at the very moment.
    world.RunFor(1.0);
    int loads = 1;
    for (const double wait : {2, 4, 8, 16, 32, 64, 64}) {
        // The old value is compared and then raised: 1 load before the wait of 2, 2 before the
        // wait of 4, up to 7 before the last one. After the loop loads is 8.
        EXPECT_EQ(Phone::Journal::Count("load Rewarded"), loads++) << "before the wait of " << wait;
        world.RunFor(wait);
    }
    EXPECT_EQ(Phone::Journal::Count("load Rewarded"), loads);
}

TEST_F(Services, AnInterstitialThatIsNotReadyIsReportedOnTheErrorChannelAndNothingIsShown) {
    Phone::SetMode("ads", "no-fill");
    AdsMediationManager& ads = *AdsMediationManager::Instance();
    world.RunFor(1.0);
    // Takes out whatever the failed loads have logged so far, because the list below must match
    // exactly the messages of the one attempt to show an ad.
    TakeErrors();
    bool completed = false;
    EXPECT_FALSE(ads.IsShowPopupDefault("inter"));
    ads.ShowInterstitialAd("inter", [&] { completed = true; });
    world.RunFor(1.0);
    EXPECT_THAT(TakeErrors(), ElementsAre("have not insterstitial", "Inter: False"));
    EXPECT_FALSE(ads.adsIsShowing);
    // The completion callback must stay silent too, even a second later: a caller cannot take it
    // as a sign that the attempt is over.
    EXPECT_FALSE(completed);
}

TEST_F(Services, TheBannerStripIsAsHighAsTheBannerInPixelsAndTheScreensEndAboveIt) {
    struct Case {
        int width, height;
        float dotsPerInch;
        bool isRemoveAds;
        float pixels;
    };
    // The height is chosen in units, not pixels. At 480 dots per inch a unit is 480 / 160 = 3
    // pixels, so 1080 pixels are 360 units and the banner of 33 units covers 99 pixels. The rows
    // with a density of 0 fit one pixel a unit: 720 high gives the banner of 50, 768 high the one
    // of 90.
    const Case cases[]{
        {1920, 1080, 160.0f, false, 90.0f},  // 1080 units high: the tall banner
        {2340, 1080, 480.0f, false, 99.0f},  // 360 units high: the short one, at three pixels a unit
        {1280, 720, 0.0f, false, 50.0f},     // 16:9
        {1680, 720, 0.0f, false, 50.0f},     // 21:9
        {1024, 768, 0.0f, false, 90.0f},     // 4:3
        {1920, 1080, 160.0f, true, 0.0f},    // ad removal bought
    };
    for (const Case& each : cases) {
        // Size, density and the ad removal flag are all in place before the panels are spawned,
        // and each case spawns its own panels, so no layout carries over from the case before.
        Screen::SetSize(each.width, each.height);
        Screen::SetDotsPerInch(each.dotsPerInch);
        DataManager::Instance()->GameInfoPrefs().isRemoveAds = each.isRemoveAds;
        SceneObject& screens = Spawn(R"({
            "components": { "AdsManager_Old": { "MainPanel": "Main", "BannerPanel": "Back/Strip", "ActiveOnAwake": true } },
            "children": {
                "Main": { "components": { "Canvas": {}, "Widget": { "Pivot": [0.5, 1] } } },
                "Back": { "components": { "Canvas": {} }, "children": { "Strip": { "components": { "Widget": { "Anchor": "Bottom", "Size": [0, 50] } } } } }
            }
        })");
        RunFrames(1);
        const std::string name = fmt::format("{}x{} at {} dpi", each.width, each.height, each.dotsPerInch);
        const Rect strip = screens.GetTransform().FindChild("Back/Strip")->Find<Widget>()->WorldArea();
        const Rect main = screens.GetTransform().FindChild("Main")->Find<Widget>()->WorldArea();
        EXPECT_NEAR(strip.height, each.pixels, 0.01f) << name;
        // The main panel begins where the strip ends and reaches the top edge, so the two share
        // the height without a gap or an overlap. With ads removed the strip is 0 high and the
        // main panel has the whole screen.
        EXPECT_NEAR(main.y, each.pixels, 0.01f) << name;
        EXPECT_NEAR(main.Max().y, static_cast<float>(each.height), 0.01f) << name;
        Destroy(&screens);
        RunFrames(1);
    }
    // The screen settings are global and outlive the loop, so the size and density of the last
    // case are replaced before other tests run.
    Screen::SetDotsPerInch(0.0f);
    Screen::SetSize(1280, 720);
}

TEST_F(Services, AFailedFirstFetchKeepsTheStoredPacing) {
    Phone::SetMode("remote", "faulted");
    // The value is stored before the first call of Instance, which starts the service and its
    // fetch, so that the failing fetch has something to overwrite.
    DataManager::Instance()->RemotePrefs().time_show_inter_default = 77;
    AnalyticsServiceManager::Instance();
    RunFrames(5);
    // Event logging opens although the fetch failed, so events do not wait for a configuration
    // that never comes.
    EXPECT_TRUE(AnalyticsServiceManager::Instance()->isLogEvent);
    EXPECT_EQ(DataManager::Instance()->RemotePrefs().time_show_inter_default, 77);
}

TEST_F(Services, AConfirmationOfAnotherProductLeavesThePendingGrantAlone) {
    int grants = 0;
    IAPManager& store = *IAPManager::Instance();
    // The grant waits under the product's id. The confirmation of "other" leaves it at 0 grants,
    // the first one of "ordered" uses it up, and the second finds nothing left to run.
    store.BuyProduct("ordered", [&] { ++grants; });
    store.ProcessPurchase({"other"});
    EXPECT_EQ(grants, 0);
    store.ProcessPurchase({"ordered"});
    store.ProcessPurchase({"ordered"});
    EXPECT_EQ(grants, 1);
}

TEST_F(Services, AConfirmationWithoutAPendingPurchaseGrantsByProductOnceForEachTransaction) {
    int gemGrants = 0;
    int adRemovals = 0;
    IAPItem& gems = IAPController::Items().At(IAPController::Item::Gems1);
    IAPItem& noAds = IAPController::Items().At(IAPController::Item::NoAds);
    // The item table is shared and outlives this test, while these callbacks hold references to
    // local counters. They are therefore replaced by empty ones at the end.
    gems.Callback = [&](const std::string&, bool) { ++gemGrants; };
    noAds.Callback = [&](const std::string&, bool) { ++adRemovals; };
    // Called once both callbacks are set, since from here on a confirmation without a pending
    // purchase is granted through the callback of its product.
    IAPController::MarkGrantsInstalled();
    IAPManager& store = *IAPManager::Instance();

    Phone::Product delivered{gems.Id};
    delivered.TransactionId = "t-1";
    store.ProcessPurchase(delivered);
    // The same transaction delivered again gives neither a second grant nor more revenue. A new
    // transaction id for the same product, as in "t-2" below, is a new purchase.
    store.ProcessPurchase(delivered);
    EXPECT_EQ(gemGrants, 1);
    EXPECT_DOUBLE_EQ(DataManager::Instance()->LTVRevenuePrefs().ltv, gems.price);
    delivered.TransactionId = "t-2";
    store.ProcessPurchase(delivered);
    EXPECT_EQ(gemGrants, 2);

    // A durable product comes back with its old transaction when it is restored: granted again, and no new revenue.
    Phone::Product restored{noAds.Id, false};
    restored.TransactionId = "t-3";
    store.ProcessPurchase(restored);
    restored.IsRestored = true;
    store.ProcessPurchase(restored);
    EXPECT_EQ(adRemovals, 2);
    // Five deliveries carried three different transactions, t-1 and t-2 for the gems and t-3 for
    // the ad removal, and the revenue holds each of these once.
    EXPECT_DOUBLE_EQ(DataManager::Instance()->LTVRevenuePrefs().ltv, 2 * gems.price + noAds.price);
    gems.Callback = noAds.Callback = [](const std::string&, bool) {};
}

TEST_F(Services, AConfirmedPurchaseIsReportedBeforeItsRevenueIsCounted) {
    AnalyticsServiceManager::Instance();
    // The analytics service gets a few frames to start, so that the purchase event can reach the
    // journal.
    RunFrames(5);
    IAPController::MarkGrantsInstalled();
    Phone::Product delivered{IAPController::Items().At(IAPController::Item::Gems2).Id};
    delivered.TransactionId = "t-reported";
    IAPManager::Instance()->ProcessPurchase(delivered);

    const List<std::string> lines = Phone::LineFile("journal.jsonl").Read();
    // Gives the number of the last line that holds the text, counted from 1, or 0 if there is
    // none. The search runs backwards and the distance to rend() is what remains: in five lines a
    // match in the last gives 5 and one in the first gives 1.
    const auto lastWith = [&](std::string_view text) {
        const auto found = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                                [&](const std::string& line) { return Text::Contains(line, text); });
        return std::distance(found, lines.rend());
    };
    const auto reported = lastWith("purchase_success");
    const auto counted = lastWith(R"("ltv")");
    ASSERT_GT(reported, 0);
    ASSERT_GT(counted, 0);
    // The journal is written in order, so the smaller line number is the earlier event.
    EXPECT_LT(reported, counted);
}

TEST_F(Services, OnlyAReadableServerTimeIsStoredAndEachUnderItsOwnKey) {
    DataMaster& stamps = Make<DataMaster>();
    DateMaster& clock = Make<DateMaster>();
    for (const char* mode : {"fails", "unreadable", "wrong-token"}) {
        Phone::SetMode("time", mode);
        stamps.SavePurchaseTime("Diner");
        RunFrames(2);
        EXPECT_FALSE(BaseProfile::HasKey("Diner")) << mode;
    }
    Phone::SetMode("time", "answer");
    // Both saves are started before a frame runs, so the two answers are outstanding together and
    // each must still land under its own key.
    stamps.SavePurchaseTime("Diner");
    stamps.SavePurchaseTime("Hotel");
    // The mode changes while the saves are still under way. The balance below comes out right only
    // because each request goes by the mode in which it was started.
    Phone::SetMode("time", "offset", 2.0);
    clock.GetTimeNow();
    RunFrames(2);
    // The clock now reads two hours after the stamps: 3 hours less 2 leave 1 for the Diner. For
    // the Hotel 1 hour less 2 would be negative, and the balance stops at zero.
    EXPECT_NEAR(clock.GetBalance("Diner", "03:00:00").value().TotalHours(), 1.0, 0.001);
    EXPECT_EQ(clock.GetBalance("Hotel", "01:00:00"), TimeSpan());

    BaseProfile::StoreValue(std::string("not a number"), "Hotel");
    // A stored text that is no number gives an empty result and not a difference from some default
    // time.
    EXPECT_FALSE(clock.GetDifferenceTime("Hotel"));
    DataMaster::DeleteAllPropertys();
    EXPECT_FALSE(BaseProfile::HasKey("Diner"));
}

TEST_F(Services, ATimeServerInTheSettingsIsAskedOverHttpWithTheTokenAndOnlyARightAnswerIsKept) {
    // The message is a count of milliseconds since the epoch: 86,400,000 make exactly one day,
    // which is the 2 January 1970 expected below.
    constexpr auto Day = R"({"code":200,"message":86400000})";
    httplib::Server server;
    server.Get("/getTime_1_0", [&](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(request.get_header_value("Auth-Token") == "secret" ? Day : "{}", "text/json");
    });
    server.Get("/late", [&](const httplib::Request&, httplib::Response& reply) {
        // The answer is right but slow, so the request has to stay open over many frames and still
        // deliver it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        reply.set_content(Day, "text/json");
    });
    server.Get("/broken", [&](const httplib::Request&, httplib::Response& reply) {
        // The body is the right one, so only the status can be the reason for refusing it.
        reply.status = 500;
        reply.set_content(Day, "text/json");
    });
    server.Get("/garbled", [](const httplib::Request&, httplib::Response& reply) {
        // The object is never closed and its message is not a number, so the answer cannot be read
        // as a time.
        reply.set_content(R"({"code":200,"message":"soon")", "text/json");
    });
    // The port is bound before the thread starts, so its number is known here. Listening blocks,
    // hence the separate thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { server.listen_after_bind(); });
    // Asked for while the server already holds its own port, so the system cannot hand out the
    // same one.
    const int closedPort = ClosedLoopbackPort();

    struct Case {
        std::string Url;
        std::string Token;
        bool IsKept;
    };
    const std::string host = fmt::format("http://127.0.0.1:{}", port);
    const Case cases[] = {
        {host + "/getTime_1_0", "secret", true},
        {host + "/late", "secret", true},
        {host + "/getTime_1_0", "guessed", false},
        {host + "/broken", "secret", false},
        {host + "/garbled", "secret", false},
        {fmt::format("http://127.0.0.1:{}/getTime_1_0", closedPort), "secret", false},
    };
    DateMaster& owner = Make<DateMaster>();
    for (const Case& each : cases) {
        Phone::OverrideSetting("TimeUrl", each.Url);
        Phone::OverrideSetting("TimeToken", each.Token);
        // Cleared for each case, or a time kept by an earlier case would pass for an answer to
        // this one.
        BaseProfile::ClearValue("Diner");
        const RoutineHandle request =
            RequestServerTime(owner, [&](DateTime time) { BaseProfile::StoreValue(time.ToBinary(), "Diner"); });
        // The server answers in real time on another thread, so each frame is followed by a real
        // millisecond. The limit on the tries makes a request that never ends fail the test after
        // some ten seconds instead of hanging it.
        for (int tries = 0; request.IsRunning() && tries < 10'000; ++tries) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(request.IsRunning()) << each.Url;
        EXPECT_EQ(BaseProfile::HasKey("Diner"), each.IsKept) << each.Url << " with " << each.Token;
        if (each.IsKept) {
            const DateTime stored = DateTime::FromBinary(BaseProfile::ResolveValue<std::int64_t>("Diner", 0));
            // Compared in universal time, because in a zone west of Greenwich the same moment
            // still falls on 1 January.
            EXPECT_EQ(stored.ToUniversalTime().Date(), DateTime(1970, 1, 2));
        }
    }
    // The thread joins when it goes out of scope, and listening ends only with this call; without
    // it the test would never return.
    server.stop();
    // The token went out with most of the requests, yet it must not appear in the journal.
    EXPECT_EQ(Phone::Journal::Count("secret"), 0);
}

TEST_F(Services, TheWebTrackerRunsOnlyInItsSampleQueuesHitsOfflineAndHonoursTheOptOut) {
    using Common::Analytics::AnalyticsManager;
    // The decision whether this player is in the sample is stored before the tracker is made, so
    // the test does not depend on chance.
    BaseProfile::StoreValue(false, AnalyticsManager::WebAnalyticStateKey);
    Make<Analytics>();
    Analytics::changeScreen("level-Outside");
    EXPECT_EQ(Phone::Journal::Count("level-Outside"), 0);
    EXPECT_EQ(AnalyticsManager::WebAnalyticIsEnable(), false) << "the decision, once stored, stays";

    BaseProfile::StoreValue(true, AnalyticsManager::WebAnalyticStateKey);
    // The connection is off while the tracker starts, so its first hits must wait. The first
    // screen change after the connection is back sends the four waiting hits as well as its own.
    Phone::SetMode("internet", "off");
    Analytics& tracker = Make<Analytics>();
    EXPECT_EQ(Phone::Journal::Count("web tracker"), 0);
    Phone::SetMode("internet", "on");
    Analytics::changeScreen("level-Rooftops");
    EXPECT_EQ(Phone::Journal::Count("queued hit"), 4) << "the first screen and the three system facts";
    EXPECT_EQ(Phone::Journal::Count("level-Rooftops"), 1);

    tracker.setAnalyticsOptOut(true);
    Analytics::changeScreen("level-Docks");
    EXPECT_EQ(Phone::Journal::Count("level-Docks"), 0);
}

TEST(AnalyticsFigures, FrameRatesRetentionAndRevenueReadAsReportsExpect) {
    using namespace Common::Analytics;
    FPSCountersController counters;
    for (int frame = 0; frame < 100; ++frame) {
        // Frames of 1/32 and 1/8 second are exact in binary, so the rates come out as 32 and 8
        // without a rounding error.
        counters.Count(1.0f / 32.0f);
    }
    EXPECT_EQ(counters.NormalFPS.FPS(), 32);
    EXPECT_EQ(counters.SpikeFPS.FPS() + counters.SpikePercent(), 0);
    counters.Count(0.125f);
    EXPECT_EQ(counters.SpikeFPS.FPS(), 8);
    // The upper bound belongs to its bucket: 25 still falls into "0-25", and only what lies above
    // the last bound gets the open "50+".
    EXPECT_EQ(BucketOf(25, {0, 25, 50}), "0-25");
    EXPECT_EQ(BucketOf(51, {0, 25, 50}), "50+");

    EXPECT_THAT(RetentionChecker::EventsAt(1), ElementsAre("day0"));
    EXPECT_THAT(RetentionChecker::EventsAt(23), ElementsAre());
    EXPECT_THAT(RetentionChecker::EventsAt(48), ElementsAre("userReturn", "day1"));

    // The sum is slightly more than 0.3 in binary and must not show it. Very small amounts are
    // written without an exponent and whole ones without a decimal point.
    EXPECT_EQ(LifetimeRevenue::ToDecimalToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(LifetimeRevenue::ToDecimalToString(0.000012), "0.000012");
    EXPECT_EQ(LifetimeRevenue::ToDecimalToString(40.0), "40");
}
