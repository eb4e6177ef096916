// Quillet's icon keeps its images PNG-compressed with a palette: each size must come out of the
// icon group as an image of that size with soft edges, not as a failure or an opaque square.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "resources/installer/resource.h"
#include "ui/Handles.h"

namespace {

// The icon's colour pixels as top-down 32-bit BGRA rows.
std::vector<RGBQUAD> ColourPixels(HICON icon, int size) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return {};
    ui::GdiObject colour(info.hbmColor), mask(info.hbmMask);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size) * size);
    HDC screen = ::GetDC(nullptr);
    int rows = colour ? ::GetDIBits(screen, static_cast<HBITMAP>(colour.Get()), 0, size, pixels.data(), &format,
                                    DIB_RGB_COLORS)
                      : 0;
    ::ReleaseDC(nullptr, screen);
    if (rows != size) return {};
    return pixels;
}

}  // namespace

TEST(ProgramIcon, LoadsAtBothSizesWithSoftEdges) {
    for (int size : {16, 32}) {
        ui::IconHandle icon(static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLET),
                                                            IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
        ASSERT_TRUE(icon) << size;
        std::vector<RGBQUAD> pixels = ColourPixels(icon.Get(), size);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(size) * size) << size;
        int clear = 0, solid = 0, partial = 0;
        for (const RGBQUAD& p : pixels) {
            if (p.rgbReserved == 0) ++clear;
            else if (p.rgbReserved == 255) ++solid;
            else ++partial;
        }
        EXPECT_EQ(pixels[0].rgbReserved, 0) << size;  // the top-left corner is outside the drawing
        EXPECT_GT(clear, 0) << size;
        EXPECT_GT(solid, size * size / 4) << size;
        EXPECT_GT(partial, 0) << size;
        // The box's green body is below the middle.
        const RGBQUAD& body = pixels[static_cast<size_t>(size) * size * 3 / 4 + size / 4];
        EXPECT_GT(body.rgbGreen, body.rgbRed) << size;
    }
}
