#pragma once
#include <memory>

#include "thinclient/skin/RedrawTarget.h"
#include "thinclient/skin/SkinImage.h"
#include "ui/Dialog.h"
#include "ui/Handles.h"
#include "ui/LayeredSurface.h"

// The picture that lies over the game window's opening while the update check runs:
// a layered dialog of template 157 owned by the main window.
class PlatformWindow : public ui::Dialog, public ui::IdleHandler, public RedrawTarget {
public:
    ~PlatformWindow() override;

    // Draws the picture into the window's layered surface at its current place.
    void Compose();
    void Recompose() override { Compose(); }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnIdle(int) override { return false; }

private:
    bool OnInitDialog();

    std::unique_ptr<SkinImage> background;
    ui::LayeredSurface canvas;
    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
};
