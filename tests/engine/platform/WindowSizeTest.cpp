/*
 * Runs FitWindowToDesktop over a table of sizes: a wish that fits is kept, and any other gives way
 * to the desktop, trimmed to a shape between 4:3 and 21:9.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace Engine {
namespace {

TEST(WindowSizeTest, AWishThatDoesNotFitTakesTheDesktopWithinTheGamesShapes) {
    struct Case {
        const char* what;
        WindowSize wished;
        WindowSize desktop;
        WindowSize expected;
    };
    // At 21:9, 1000 rows allow 2333.3 columns, cut to 2333; at 4:3, 1280 columns allow 960 rows.
    const Case cases[] = {
        {"fits: kept", {1280, 720}, {1920, 1080}, {1280, 720}},
        {"fits exactly: kept", {1024, 768}, {1024, 768}, {1024, 768}},
        {"a 4:3 desktop: all of it, no bands above and below", {1280, 720}, {1024, 768}, {1024, 768}},
        {"too short: all of it", {1280, 720}, {1366, 700}, {1366, 700}},
        {"a 5:4 desktop: as tall as 4:3 allows", {1600, 900}, {1280, 1024}, {1280, 960}},
        {"an ultra-wide desktop: as wide as 21:9 allows", {3840, 1200}, {3440, 1000}, {2333, 1000}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(FitWindowToDesktop(row.wished, row.desktop), row.expected) << row.what;
    }
}

}  // namespace
}  // namespace Engine
