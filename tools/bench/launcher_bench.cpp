// Recomposition of the launcher after a button's picture changed, against the least any
// layered window must do for the same picture: one GDI+ draw into a ready 32-bit surface and
// one UpdateLayeredWindow. Prints both times and their ratio (target: <= 1.5).
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "resources/thinclient/resource.h"
#include "thinclient/frame/MainWindowClass.h"
#include "thinclient/skin/MainWindow.h"
#include "ui/LayeredSurface.h"
#include "ui/MessageLoop.h"

namespace {

using Clock = std::chrono::steady_clock;

// Handles everything queued, so messages left by creating the window are done before timing
// starts.
void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Median time of one call, in microseconds.
template <typename F>
double Measure(int rounds, F&& step) {
    // The times are sorted and the one at index size / 2 is taken; for 200 rounds that is the
    // 101st fastest, and for an even count the upper middle.
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        auto start = Clock::now();
        step(i);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // 200 rounds when no count is given.
    int rounds = argc > 1 ? _wtoi(argv[1]) : 200;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    ui::MessageLoop loop;
    // Gives this thread a message loop, so windows that register with the thread's loop find one.
    ui::Module::AddMessageLoop(&loop);
    // The code stays 1 when the main window cannot be made.
    int code = 1;
    {
        // Scoped so the window goes before the loop is removed and GDI+ is shut down.
        MainWindow main;
        if (!RegisterMainWindowClass() || !main.Create(::GetModuleHandleW(nullptr), IDD_MAIN, nullptr)) {
            std::fprintf(stderr, "launcher_bench: no main window\n");
        } else {
            Pump();
            HWND close = ::GetDlgItem(main.Handle(), IDC_CLOSE_BUTTON);
            // Hover on, hover off: each changes the button's picture and recomposes the launcher.
            double compose = Measure(rounds, [&](int i) {
                ::SendMessageW(close, (i % 2) ? WM_MOUSELEAVE : WM_MOUSEHOVER, 0, 0);
            });

            auto picture = LoadWebpResource(::GetModuleHandleW(nullptr), L"IDR_SHELL_PNG_BG");
            // A 1 by 1 layered popup is the bare target that the surface presents to.
            HWND bare = ::CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                          1, 1, nullptr, nullptr, nullptr, nullptr);
            int w = static_cast<int>(picture->Width()), h = static_cast<int>(picture->Height());
            double baseline = 0;
            {
                // The surface is prepared once, outside the timed step, so the baseline covers
                // only the draw and the present.
                ui::LayeredSurface surface;
                surface.Prepare(w, h);
                Gdiplus::Graphics graphics(surface.Dc());
                graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
                baseline = Measure(rounds, [&](int) {
                    picture->DrawInto(graphics, Gdiplus::RectF(0, 0, static_cast<float>(w), static_cast<float>(h)));
                    // The synchronous flush makes the drawing finish inside the timed step.
                    graphics.Flush(Gdiplus::FlushIntentionSync);
                    surface.Present(bare);
                });
            }
            ::DestroyWindow(bare);
            // For example, 900 us against 700 us gives 1.29, which is within the target.
            double ratio = compose / baseline;
            std::printf("compose after a button change %.0f us, bare draw + UpdateLayeredWindow %.0f us, ratio %.2f %s\n",
                        compose, baseline, ratio, ratio <= 1.5 ? "ok" : "ABOVE 1.5");
            // Exit code 0 within the target, 2 above it.
            code = ratio <= 1.5 ? 0 : 2;
        }
    }
    // Teardown runs in the reverse order of setup.
    ui::Module::RemoveMessageLoop();
    Gdiplus::GdiplusShutdown(token);
    return code;
}
