/*
 * Keeps a 32-bit DIB section, selected into a memory DC, as the canvas of a layered window.
 * Prepare makes or clears the canvas, callers draw into Dc(), and Present pushes the pixels to the
 * window with per-pixel alpha. Reset undoes Prepare, and the bits pointer is non-null only while a
 * complete canvas exists.
 */
#include "ui/LayeredSurface.h"

#include <cstring>

#include "ui/Gdi.h"

namespace ui {

namespace {
using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);

// Bytes of a 32-bit image, with each row rounded up to whole 32-bit words: width 3 gives
// (96+31)/32*4 = 12 bytes a row, times height.
size_t ImageSize(int width, int height) { return static_cast<size_t>((width * 32 + 31) / 32 * 4) * height; }
}  // namespace

void LayeredSurface::Reset() {
    // The bitmap is selected back out before it is released, since GDI cannot delete a bitmap that
    // is still selected into a DC.
    if (previous) ::SelectObject(memoryDc.Get(), previous);
    previous = nullptr;
    bitmap.Reset();
    memoryDc.Reset();
    bits = nullptr;
    width = height = 0;
}

bool LayeredSurface::Prepare(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return false;
    if (bits && newWidth == width && newHeight == height) {
        ::GdiFlush();  // GDI may still be writing into the pixels
        // Zeroed pixels have alpha 0, so the reused canvas starts fully transparent.
        std::memset(bits, 0, ImageSize(width, height));
        return true;
    }
    Reset();
    memoryDc.Reset(::CreateCompatibleDC(nullptr));
    if (!memoryDc) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = newWidth;
    info.bmiHeader.biHeight = newHeight;  // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(ImageSize(newWidth, newHeight));
    void* newBits = nullptr;
    bitmap.Reset(::CreateDIBSection(memoryDc.Get(), &info, DIB_RGB_COLORS, &newBits, nullptr, 0));
    if (!bitmap || !newBits) {
        Reset();
        return false;
    }
    std::memset(newBits, 0, info.bmiHeader.biSizeImage);
    previous = ::SelectObject(memoryDc.Get(), bitmap.Get());
    bits = newBits;
    width = newWidth;
    height = newHeight;
    return true;
}

bool LayeredSurface::Present(HWND window) {
    if (!bits) return false;
    LONG exStyle = ::GetWindowLongW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // Looked up by name: a system without layered windows simply shows nothing.
    Library user32(::LoadLibraryW(L"User32.DLL"));
    if (!user32) return false;
    auto update = reinterpret_cast<UpdateLayeredWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(user32.Get(), "UpdateLayeredWindow")));
    WindowDc windowDc(window);
    if (!update || !windowDc) return false;

    RECT r{};
    ::GetWindowRect(window, &r);
    POINT destination{r.left, r.top};
    SIZE size{width, height};
    POINT source{0, 0};
    // Constant alpha 255 with AC_SRC_ALPHA lets each pixel's own alpha decide. The window keeps
    // its current top-left corner and is sized to the canvas.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return update(window, windowDc.Get(), &destination, &size, memoryDc.Get(), &source, 0, &blend, ULW_ALPHA) != FALSE;
}

}  // namespace ui
