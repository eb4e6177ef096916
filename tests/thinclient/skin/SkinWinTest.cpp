// The skin loaders and the image button under Wine, with the program's own pictures (this
// test program carries Wendlow's resources).
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>

#include "thinclient/skin/ImageButton.h"
#include "thinclient/skin/SkinImage.h"

namespace {

// Starts GDI+ before any test and shuts it down after the last, since the loaders build GDI+
// bitmaps; shutdown needs the token that startup filled in.
class GdiplusSession : public ::testing::Environment {
public:
    void SetUp() override {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token); }

private:
    ULONG_PTR token = 0;
};
// Registering during static initialisation hands the environment to Google Test, which owns and
// deletes it.
const auto* const gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusSession);

// The test program's own module carries the pictures, so every loader is pointed at it.
HMODULE Self() { return ::GetModuleHandleW(nullptr); }

BYTE AlphaAt(const SkinImage& image, int x, int y) {
    Gdiplus::Color colour;
    // Treats the image as a GDI+ Bitmap and reads the alpha of one pixel.
    static_cast<Gdiplus::Bitmap*>(image.Get())->GetPixel(x, y, &colour);
    return colour.GetA();
}

// Stands in for the window that recomposes the skin, counting each redraw request the button
// makes.
struct CountingTarget : RedrawTarget {
    int count = 0;
    void Recompose() override { ++count; }
};

// A push button (or another button style) in a plain pop-up, for an ImageButton to take over.
struct ButtonHost {
    // Declared before button, parent is created first so the button's constructor can use it;
    // destroying the parent also destroys its child button.
    HWND parent = ::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    HWND button;
    explicit ButtonHost(DWORD style = BS_PUSHBUTTON)
        : button(::CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | style, 10, 20, 50, 30, parent, nullptr,
                                   nullptr, nullptr)) {}
    ~ButtonHost() { ::DestroyWindow(parent); }
    // The button's outer size, which SetImages changes to the size of the normal picture.
    SIZE Size() const {
        RECT r{};
        ::GetWindowRect(button, &r);
        return {r.right - r.left, r.bottom - r.top};
    }
};

// The four names fill the button's picture slots in order, with the hover picture named twice.
const ImageButton::Names kCloseNames{L"IDR_SHELL_PNG_CLOSE_N", L"IDR_SHELL_PNG_CLOSE_H", L"IDR_SHELL_PNG_CLOSE_P",
                                     L"IDR_SHELL_PNG_CLOSE_H"};

}  // namespace

TEST(SkinImage, WebpPicturesKeepTheirSizeAndAlpha) {
    auto launcher = LoadWebpResource(Self(), L"IDR_SHELL_PNG_BG");
    ASSERT_TRUE(launcher);
    // The size, a transparent pixel at (1, 1) and an opaque one at (600, 300) show that decoding
    // keeps both dimensions and alpha.
    EXPECT_EQ(launcher->Width(), 1168u);
    EXPECT_EQ(launcher->Height(), 602u);
    EXPECT_EQ(AlphaAt(*launcher, 1, 1), 0);      // the transparent corner
    EXPECT_EQ(AlphaAt(*launcher, 600, 300), 255);  // the opening
    auto platform = LoadWebpResource(Self(), L"IDR_SHELL_PNG_PLATFORM_BG");
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->Width(), 285u);
    EXPECT_EQ(platform->Height(), 138u);
}

TEST(SkinImage, WhatIsNotAPictureGivesNoneOrAnEmptyOne) {
    // The WebP loader gives nothing for a PNG or a missing resource, and the PNG loader gives
    // nothing for a null module, but a missing name with a valid module yields an image of width
    // 0.
    EXPECT_FALSE(LoadWebpResource(Self(), L"IDR_SHELL_PNG_CLOSE_N")) << "a PNG is no WebP";
    EXPECT_FALSE(LoadWebpResource(Self(), L"IDR_NO_SUCH_PICTURE"));
    EXPECT_FALSE(LoadPngResource(nullptr, L"IDR_SHELL_PNG_CLOSE_N"));
    auto missing = LoadPngResource(Self(), L"IDR_NO_SUCH_PICTURE");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Width(), 0u);
    auto close = LoadPngResource(Self(), L"IDR_SHELL_PNG_CLOSE_N");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->Width(), 28u);
    EXPECT_EQ(close->Height(), 26u);
}

TEST(ImageButton, RedrawsOnlyWhenItsPictureChanges) {
    ButtonHost host;
    ImageButton button;
    CountingTarget target;
    ASSERT_TRUE(button.SubclassWindow(host.button));
    ASSERT_TRUE(button.SetImages(kCloseNames, Self()));
    button.SetRedrawTarget(&target);
    // Taking the images resizes the 50 by 30 button to the 28 by 26 normal picture.
    EXPECT_EQ(host.Size().cx, 28);
    EXPECT_EQ(host.Size().cy, 26);

    struct Step {
        UINT msg;
        LPARAM point;
        ButtonSlot slot;
        int redraws;
    } steps[] = {
        {WM_LBUTTONDOWN, MAKELPARAM(5, 5), ButtonSlot::Normal, 0},  // pressed before the hover came
        {WM_MOUSEHOVER, 0, ButtonSlot::Pressed, 1},
        {WM_LBUTTONUP, MAKELPARAM(5, 5), ButtonSlot::Hover, 2},
        {WM_MOUSEHOVER, 0, ButtonSlot::Hover, 2},  // same picture: no redraw
        {WM_LBUTTONDOWN, MAKELPARAM(5, 5), ButtonSlot::Pressed, 3},
        {WM_LBUTTONUP, MAKELPARAM(-3, 40), ButtonSlot::Normal, 4},  // released outside
    };
    // Each step sends one message, then checks the slot and the running redraw count, which rises
    // only when the slot changes: the second hover finds the picture already on hover, and the
    // release at (-3, 40) lies outside the button.
    for (const Step& s : steps) {
        ::SendMessageW(host.button, s.msg, 0, s.point);
        EXPECT_EQ(button.CurrentSlot(), s.slot) << "after message " << s.msg;
        EXPECT_EQ(target.count, s.redraws) << "after message " << s.msg;
    }
    ::ReleaseCapture();
}

TEST(ImageButton, MissingPicturesFallBackToTheNormalOne) {
    ButtonHost host(BS_AUTOCHECKBOX);
    ImageButton button;
    CountingTarget target;
    ASSERT_TRUE(button.SubclassWindow(host.button));
    // Slots two and four have no name and slot three names a missing resource, so only the normal
    // picture exists.
    ASSERT_TRUE(button.SetImages({L"IDR_SHELL_PNG_CLOSE_N", nullptr, L"IDR_NO_SUCH_PICTURE", nullptr}, Self()));
    button.SetRedrawTarget(&target);
    for (UINT msg : {WM_MOUSEHOVER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSELEAVE}) {
        ::SendMessageW(host.button, msg, 0, MAKELPARAM(5, 5));
    }
    // With every other slot empty the slot never leaves normal, so the four messages request no
    // redraw.
    EXPECT_EQ(button.CurrentSlot(), ButtonSlot::Normal);  // checked now, but without a checked picture
    EXPECT_EQ(target.count, 0);

    // An empty set of names is refused, while a set whose normal name is missing is accepted and
    // leaves an empty picture.
    EXPECT_FALSE(button.SetImages({}, Self()));
    ASSERT_TRUE(button.SetImages({L"IDR_NO_SUCH_PICTURE"}, Self()));
    EXPECT_EQ(host.Size().cx, 0) << "an undecodable normal picture sizes the button to nothing";
    ::ReleaseCapture();
}
