#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "thinclient/skin/SkinImage.h"
#include "ui/LayeredSurface.h"

// One composition of a layered window: its canvas cleared and the skin picture drawn at full
// size; more can be drawn over it through Graphics() before Present shows the result.
class SkinSurface {
public:
    SkinSurface(ui::LayeredSurface& canvas, const SkinImage& background);
    SkinSurface(const SkinSurface&) = delete;
    SkinSurface& operator=(const SkinSurface&) = delete;
    ~SkinSurface();

    // nullptr when the canvas could not be made.
    Gdiplus::Graphics* Graphics() const { return graphics.get(); }
    bool Present(HWND window);

private:
    ui::LayeredSurface& canvas;
    std::unique_ptr<Gdiplus::Graphics> graphics;
};
