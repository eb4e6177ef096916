#include "thinclient/skin/SkinSurface.h"

SkinSurface::SkinSurface(HWND window, const SkinImage& background)
    : surface(window, static_cast<int>(background.Width()), static_cast<int>(background.Height())) {
    if (!surface.Valid()) return;
    graphics = std::make_unique<Gdiplus::Graphics>(surface.Dc());
    // Pictures are drawn at their own size: nothing to smooth.
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
    background.DrawInto(*graphics, Gdiplus::RectF(0, 0, static_cast<float>(background.Width()),
                                                  static_cast<float>(background.Height())));
}

SkinSurface::~SkinSurface() = default;

bool SkinSurface::Present() {
    if (!graphics) return false;
    graphics->Flush(Gdiplus::FlushIntentionSync);
    return surface.Present();
}
