/*
 * A plain black pop-up window that sits in the launcher's opening and is resized and centred on
 * the screen for game mode.
 */
#include "thinclient/game/GameWindow.h"

#include <algorithm>

#include "thinclient/skin/LauncherLayout.h"

namespace {
const wchar_t kClassName[] = L"WendlowGameWindow";
}  // namespace

GameWindow::~GameWindow() { DestroyWindow(); }

bool GameWindow::Create(HWND mainWindow) {
    if (!ui::Window::RegisterClass(kClassName, 0, nullptr, nullptr, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))))
        return false;
    return ui::Window::Create(kClassName, mainWindow, L"", WS_POPUP, 0, 0, 0, kGameOpening.width,
                              kGameOpening.height);
}

void GameWindow::SizeForGameMode() {
    RECT area{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        ::SetWindowPos(handle, nullptr, 0, 0, 800, 600, 0);
        return;
    }
    // The 1280 x 720 client area grows by the current frame styles to an outer size. A dimension
    // beyond the work area becomes the work area minus 100, but at least 800 or 600. Example: a
    // 1296 x 759 frame on a 1366 x 728 work area gives 1296 x 628.
    RECT frame{0, 0, 1280, 720};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(handle, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(handle, GWL_EXSTYLE)));
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width > area.right - area.left) width = std::max(static_cast<int>(area.right - area.left) - 100, 800);
    if (height > area.bottom - area.top) height = std::max(static_cast<int>(area.bottom - area.top) - 100, 600);
    ::SetWindowPos(handle, nullptr, 0, 0, width, height, 0);
}

void GameWindow::CenterOnScreen() {
    RECT r{};
    ::GetWindowRect(handle, &r);
    int x = (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    int y = (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    ::SetWindowPos(handle, nullptr, x, y, 0, 0, SWP_NOSIZE);
}
