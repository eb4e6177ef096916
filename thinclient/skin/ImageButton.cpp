/*
 * A subclassed push button whose pictures its owner draws. Mouse messages update a ButtonState,
 * and UpdateImage maps that state to a picture slot. A change of picture asks the redraw target to
 * recompose. SetImages sizes the window, so it needs the subclassed handle, and every message
 * still reaches the control.
 */
#include "thinclient/skin/ImageButton.h"

#include <windowsx.h>

ImageButton::~ImageButton() { UnsubclassWindow(); }

bool ImageButton::SetImages(const Names& names, HMODULE module) {
    // Old pictures are dropped first, so a failed call leaves no picture and DrawInto draws
    // nothing.
    for (auto& image : images) image.reset();
    current = nullptr;
    if (!names.normal) return false;
    images[0] = LoadPngResource(module, names.normal);
    if (!images[0]) return false;
    const wchar_t* others[] = {names.hover, names.pressed, names.checked};
    for (int i = 0; i < 3; ++i) {
        if (others[i]) images[i + 1] = LoadPngResource(module, others[i]);
    }
    current = images[0].get();
    currentSlot = ButtonSlot::Normal;
    ::SetWindowPos(handle, nullptr, 0, 0, static_cast<int>(current->Width()), static_cast<int>(current->Height()),
                   SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER);
    return true;
}

void ImageButton::DrawInto(Gdiplus::Graphics& graphics) {
    if (!current || !handle) return;
    RECT r{};
    ::GetWindowRect(handle, &r);
    // The window rectangle is mapped into the parent's client coordinates, because the owner draws
    // into the parent's surface.
    HWND parent = ::GetParent(handle);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::ScreenToClient(parent, &corners[0]);
    ::ScreenToClient(parent, &corners[1]);
    current->DrawInto(graphics, Gdiplus::RectF(static_cast<float>(corners[0].x), static_cast<float>(corners[0].y),
                                               static_cast<float>(corners[1].x - corners[0].x),
                                               static_cast<float>(corners[1].y - corners[0].y)));
}

void ImageButton::UpdateImage() {
    // A slot without a usable picture shows the normal one.
    bool filled[4];
    for (int i = 0; i < 4; ++i) filled[i] = images[i] && images[i]->Get();
    // Normal counts as usable even when its picture failed to decode, so ChooseSlot's fallback
    // always has a slot.
    filled[0] = true;
    ButtonSlot slot = ChooseSlot(state, filled);
    const SkinImage* chosen = images[static_cast<int>(slot)].get();
    // The surface is recomposed only when the picture actually changes, not on every mouse
    // message.
    if (chosen == current) return;
    current = chosen;
    currentSlot = slot;
    if (redrawTarget) redrawTarget->Recompose();
}

void ImageButton::OnLButtonUp(LPARAM lParam) {
    RECT client{};
    ::GetClientRect(handle, &client);
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The style's low byte holds the button type, which decides whether a release toggles the
    // check.
    unsigned styleLowByte = static_cast<unsigned>(::GetWindowLongW(handle, GWL_STYLE)) & 0xFF;
    ReleaseButton(state, ::PtInRect(&client, point) != FALSE, styleLowByte);
}

bool ImageButton::ProcessWindowMessage(HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT&) {
    switch (msg) {
    case WM_MOUSEMOVE:
        if (!tracking) {
            // One request asks for both hover and leave with a 1 ms hover time; tracking stays set
            // until WM_MOUSELEAVE clears it.
            TRACKMOUSEEVENT request{sizeof(request), TME_HOVER | TME_LEAVE, handle, 1};
            tracking = ::TrackMouseEvent(&request) != FALSE;
        }
        break;
    case WM_MOUSEHOVER:
        state.hover = true;
        UpdateImage();
        break;
    case WM_MOUSELEAVE:
        state.hover = false;
        tracking = false;
        UpdateImage();
        break;
    case WM_LBUTTONDOWN:
        state.pressed = true;
        UpdateImage();
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(lParam);
        UpdateImage();
        break;
    }
    return false;  // the control goes on with its own push-button behaviour
}
