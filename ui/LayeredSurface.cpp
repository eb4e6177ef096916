#include "ui/LayeredSurface.h"

#include <cstring>

namespace ui {

namespace {
using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);
}  // namespace

LayeredSurface::LayeredSurface(HWND window, int width, int height)
    : window(window), width(width), height(height), windowDc(window) {
    LONG exStyle = ::GetWindowLongW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (!windowDc || width <= 0 || height <= 0) return;
    memoryDc.Reset(::CreateCompatibleDC(windowDc.Get()));
    if (!memoryDc) return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>((width * 32 + 31) / 32 * 4) * height;
    bitmap.Reset(::CreateDIBSection(windowDc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) {
        bitmap.Reset();
        bits = nullptr;
        return;
    }
    std::memset(bits, 0, info.bmiHeader.biSizeImage);
    previous = ::SelectObject(memoryDc.Get(), bitmap.Get());
}

LayeredSurface::~LayeredSurface() {
    if (previous) ::SelectObject(memoryDc.Get(), previous);
}

bool LayeredSurface::Present() {
    if (!Valid()) return false;
    // Looked up by name: a system without layered windows simply shows nothing.
    Library user32(::LoadLibraryW(L"User32.DLL"));
    if (!user32) return false;
    auto update = reinterpret_cast<UpdateLayeredWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(user32.Get(), "UpdateLayeredWindow")));
    if (!update) return false;

    RECT r{};
    ::GetWindowRect(window, &r);
    POINT destination{r.left, r.top};
    SIZE size{width, height};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return update(window, windowDc.Get(), &destination, &size, memoryDc.Get(), &source, 0, &blend, ULW_ALPHA) != FALSE;
}

}  // namespace ui
