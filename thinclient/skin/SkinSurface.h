#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "thinclient/skin/SkinImage.h"
#include "ui/LayeredSurface.h"

// A layered window's surface with its skin picture drawn at full size; more can be drawn
// over it through Graphics() before Present shows the result.
class SkinSurface {
public:
    SkinSurface(HWND window, const SkinImage& background);
    SkinSurface(const SkinSurface&) = delete;
    SkinSurface& operator=(const SkinSurface&) = delete;
    ~SkinSurface();

    // nullptr when the surface could not be made.
    Gdiplus::Graphics* Graphics() const { return graphics.get(); }
    bool Present();

private:
    ui::LayeredSurface surface;
    std::unique_ptr<Gdiplus::Graphics> graphics;
};
