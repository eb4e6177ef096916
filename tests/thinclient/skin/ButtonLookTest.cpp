/*
 * Tests the state logic behind the image button: ChooseSlot picks which of four pictures to show
 * from the hover, pressed and checked flags, and ReleaseButton updates those flags on a mouse
 * release according to the button style.
 */
#include <gtest/gtest.h>

#include "thinclient/skin/ButtonLook.h"

namespace {
// Which of the four slots have a picture; with only the normal one, every state falls back to it.
constexpr bool kAll[4] = {true, true, true, true};
constexpr bool kNormalOnly[4] = {true, false, false, false};
// These are the Windows BS_ style values; style 2 appears below as a bare number.
constexpr unsigned kPushButton = 0, kDefPushButton = 1, kAutoCheckBox = 3, kRadioButton = 4, kAutoRadioButton = 9;
}  // namespace

TEST(ButtonLook, ChoosesByPrecedenceAndFallsBackToNormal) {
    struct {
        ButtonState state;
        ButtonSlot withAll;
    } cases[] = {
        {{false, false, false}, ButtonSlot::Normal},
        {{true, false, false}, ButtonSlot::Hover},
        {{true, true, false}, ButtonSlot::Pressed},
        {{true, true, true}, ButtonSlot::Pressed},
        {{true, false, true}, ButtonSlot::Hover},
        {{false, true, true}, ButtonSlot::Checked},
        // Pressed before the hover notification came: still the normal picture.
        {{false, true, false}, ButtonSlot::Normal},
    };
    // Read as {hover, pressed, checked}: pressed shows only while hovering, hover outranks
    // checked, and checked shows only away from the mouse.
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseSlot(c.state, kAll), c.withAll);
        EXPECT_EQ(ChooseSlot(c.state, kNormalOnly), ButtonSlot::Normal);
    }
}

TEST(ButtonLook, ReleaseInsideTogglesOnlyCheckStyles) {
    for (unsigned style : {kPushButton, kDefPushButton}) {
        ButtonState state{true, true, true};
        // Push styles end unchecked even when they started checked, while check and radio styles
        // flip the check on each release inside, radio buttons included.
        ReleaseButton(state, true, style);
        EXPECT_FALSE(state.pressed);
        EXPECT_TRUE(state.hover);
        EXPECT_FALSE(state.checked) << "style " << style;
    }
    for (unsigned style : {2u, kAutoCheckBox, kRadioButton, kAutoRadioButton}) {
        ButtonState state{true, true, false};
        ReleaseButton(state, true, style);
        EXPECT_TRUE(state.checked) << "style " << style;
        state.pressed = true;
        ReleaseButton(state, true, style);
        EXPECT_FALSE(state.checked) << "style " << style;
    }
}

TEST(ButtonLook, ReleaseOutsideDropsHoverAndKeepsTheCheck) {
    ButtonState state{true, true, true};
    // Releasing outside clears hover and pressed but leaves the check as it was.
    ReleaseButton(state, false, kAutoCheckBox);
    EXPECT_FALSE(state.hover);
    EXPECT_FALSE(state.pressed);
    EXPECT_TRUE(state.checked);
    // An auto-check box away from the mouse then shows its checked picture.
    EXPECT_EQ(ChooseSlot(state, kAll), ButtonSlot::Checked);
}
