/*
 * Pure state logic for image buttons: which picture slot to show, and how a left-button release
 * changes the state.
 */
#include "thinclient/skin/ButtonLook.h"

namespace {
constexpr unsigned kCheckBox = 2, kAutoCheckBox = 3, kRadioButton = 4, kAutoRadioButton = 9;
}  // namespace

ButtonSlot ChooseSlot(const ButtonState& state, const bool (&filled)[4]) {
    ButtonSlot slot = ButtonSlot::Normal;
    // Priority runs pressed-with-hover, then hover, then checked; a press dragged off the button
    // shows checked or normal.
    if (state.hover && state.pressed) {
        slot = ButtonSlot::Pressed;
    } else if (state.hover) {
        slot = ButtonSlot::Hover;
    } else if (state.checked) {
        slot = ButtonSlot::Checked;
    }
    // Slots without a picture fall back to Normal.
    return filled[static_cast<int>(slot)] ? slot : ButtonSlot::Normal;
}

void ReleaseButton(ButtonState& state, bool inside, unsigned styleLowByte) {
    state.pressed = false;
    if (!inside) {
        state.hover = false;
        return;
    }
    switch (styleLowByte) {
    case kCheckBox:
    case kAutoCheckBox:
    case kRadioButton:
    case kAutoRadioButton:
        state.checked = !state.checked;
        break;
    default:
        state.checked = false;
    }
}
