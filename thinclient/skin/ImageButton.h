#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "thinclient/skin/ButtonLook.h"
#include "thinclient/skin/RedrawTarget.h"
#include "thinclient/skin/SkinImage.h"
#include "ui/Window.h"

// A push button of a layered dialog that never paints itself: its owner draws the current
// picture into its surface (DrawInto) and is asked to do so whenever the picture changes.
// The control keeps its own behaviour, so clicks still reach the parent as commands.
class ImageButton : public ui::Window {
public:
    // Resource names of the pictures; nullptr for a look without its own picture.
    struct Names {
        const wchar_t* normal = nullptr;
        const wchar_t* hover = nullptr;
        const wchar_t* pressed = nullptr;
        const wchar_t* checked = nullptr;
    };

    ~ImageButton() override;

    // Loads the pictures and sizes the button to the normal one; false without a normal picture.
    bool SetImages(const Names& names, HMODULE module);
    void SetRedrawTarget(RedrawTarget* target) { redrawTarget = target; }

    // Draws the current picture at the button's place in its parent's client area.
    virtual void DrawInto(Gdiplus::Graphics& graphics);
    // Picks the picture for the current state and asks for a redraw when it changed.
    virtual void UpdateImage();

    ButtonSlot CurrentSlot() const { return currentSlot; }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnLButtonUp(LPARAM lParam);

    std::unique_ptr<SkinImage> images[4];
    const SkinImage* current = nullptr;
    ButtonSlot currentSlot = ButtonSlot::Normal;
    ButtonState state;
    bool tracking = false;
    RedrawTarget* redrawTarget = nullptr;
};
