#pragma once
#include <windows.h>

#include "ui/Gdi.h"
#include "ui/Handles.h"

namespace ui {

// A fully transparent 32-bit canvas of a layered window's size. Drawing goes into Dc();
// Present hands the picture to the window with per-pixel alpha at the window's current
// screen position. Everything it acquires is released when it goes.
class LayeredSurface {
public:
    LayeredSurface(HWND window, int width, int height);
    LayeredSurface(const LayeredSurface&) = delete;
    LayeredSurface& operator=(const LayeredSurface&) = delete;
    ~LayeredSurface();

    // False when the canvas could not be made; nothing can be drawn or shown then.
    bool Valid() const { return bitmap.Valid(); }
    HDC Dc() const { return memoryDc.Get(); }
    // The canvas' pixels, premultiplied BGRA, bottom row first.
    const void* Bits() const { return bits; }

    // False when the system lacks layered windows or refuses the picture.
    bool Present();

private:
    HWND window;
    int width;
    int height;
    WindowDc windowDc;
    MemoryDc memoryDc;
    GdiObject bitmap;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
};

}  // namespace ui
