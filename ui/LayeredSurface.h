#pragma once
#include <windows.h>

#include "ui/Handles.h"

namespace ui {

// The 32-bit canvas of a layered window. Kept from one picture to the next, so that showing a
// change costs the drawing and not a new canvas of several megabytes every time.
class LayeredSurface {
public:
    LayeredSurface() = default;
    LayeredSurface(const LayeredSurface&) = delete;
    LayeredSurface& operator=(const LayeredSurface&) = delete;
    ~LayeredSurface() { Reset(); }

    // A fully transparent canvas of this size (made anew only when the size changes); false
    // when it cannot be made.
    bool Prepare(int width, int height);
    HDC Dc() const { return memoryDc.Get(); }

    // Hands the canvas to the window with per-pixel alpha at the window's current screen
    // position, making the window layered first. False when the system lacks layered windows
    // or refuses the picture.
    bool Present(HWND window);
    void Reset();

private:
    MemoryDc memoryDc;
    GdiObject bitmap;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace ui
