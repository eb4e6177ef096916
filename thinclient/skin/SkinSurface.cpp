/*
 * Builds one frame of a layered window. Prepare sizes the canvas to the skin picture, a GDI+
 * Graphics is opened on the canvas DC, and the picture is drawn at full size. Present flushes any
 * pending drawing before it hands the canvas to the window.
 */
#include "thinclient/skin/SkinSurface.h"

SkinSurface::SkinSurface(ui::LayeredSurface& canvas, const SkinImage& background) : canvas(canvas) {
    // When Prepare fails, graphics stays null and Present returns false without touching the
    // canvas.
    if (!canvas.Prepare(static_cast<int>(background.Width()), static_cast<int>(background.Height()))) return;
    graphics = std::make_unique<Gdiplus::Graphics>(canvas.Dc());
    // Pictures are drawn at their own size: nothing to smooth.
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
    background.DrawInto(*graphics, Gdiplus::RectF(0, 0, static_cast<float>(background.Width()),
                                                  static_cast<float>(background.Height())));
}

SkinSurface::~SkinSurface() = default;

bool SkinSurface::Present(HWND window) {
    if (!graphics) return false;
    // A synchronous flush makes sure all GDI+ drawing has reached the DC before the canvas is
    // shown.
    graphics->Flush(Gdiplus::FlushIntentionSync);
    return canvas.Present(window);
}
