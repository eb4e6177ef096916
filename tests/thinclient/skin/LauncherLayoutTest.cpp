/*
 * Tests PlaceChildren, which puts the game window on the main window's opening at offset (386,
 * 146), 575 by 330, and centres the platform window on that opening.
 */
#include <gtest/gtest.h>

#include "thinclient/skin/LauncherLayout.h"

namespace {

struct Case {
    const char* what;
    int left, top, platformWidth, platformHeight;
    int platformX, platformY;
};

}  // namespace

TEST(LauncherLayout, GameWindowFillsTheOpeningAndThePlatformWindowIsCentredOnIt) {
    // Centring adds half the spare space: (575 - 285) / 2 = 145 and (330 - 138) / 2 = 96, while
    // for 600 by 341 integer division gives -25 / 2 = -12 and -11 / 2 = -5.
    const Case cases[] = {
        {"the shipped picture, odd margins truncated", 100, 50, 285, 138, 100 + 386 + 145, 50 + 146 + 96},
        {"as large as the opening", 0, 0, 575, 330, 386, 146},
        // Larger than the opening: negative offsets, truncated toward zero rather than floored.
        {"wider and taller than the opening", 0, 0, 600, 341, 386 - 12, 146 - 5},
        {"main window partly off the screen", -500, -200, 285, 138, -500 + 386 + 145, -200 + 146 + 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildPlacement placement = PlaceChildren(c.left, c.top, c.platformWidth, c.platformHeight);
        EXPECT_EQ(placement.game.x, c.left + 386);
        EXPECT_EQ(placement.game.y, c.top + 146);
        EXPECT_EQ(placement.game.width, 575);
        EXPECT_EQ(placement.game.height, 330);
        EXPECT_EQ(placement.platform.x, c.platformX);
        EXPECT_EQ(placement.platform.y, c.platformY);
        EXPECT_EQ(placement.platform.width, c.platformWidth);
        EXPECT_EQ(placement.platform.height, c.platformHeight);
    }
}
