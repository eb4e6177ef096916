#pragma once
// Which picture an image button shows, decided from its mouse state alone.

enum class ButtonSlot { Normal = 0, Hover = 1, Pressed = 2, Checked = 3 };

struct ButtonState {
    bool hover = false;    // the mouse rests on the button
    bool pressed = false;  // the left button went down on it and has not come up
    bool checked = false;  // toggled state of check-box and radio-button styles
};

// The slot to show; filled tells which slots hold a picture (an empty one falls back to Normal).
ButtonSlot ChooseSlot(const ButtonState& state, const bool (&filled)[4]);

// The left button came up: inside the button a check-box or radio-button style toggles,
// any other style clears the check; outside, the mouse no longer rests on it.
void ReleaseButton(ButtonState& state, bool inside, unsigned styleLowByte);
