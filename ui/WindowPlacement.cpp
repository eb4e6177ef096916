/*
 * Places windows in the middle of a monitor's work area or over another window, and loads an
 * application icon at the system's two icon sizes for a window.
 */
#include "ui/WindowPlacement.h"

namespace ui {

namespace {

RECT WorkArea(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    HMONITOR monitor = ::MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY);
    if (monitor && ::GetMonitorInfoW(monitor, &info)) return info.rcWork;
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

void CenterIn(HWND hwnd, const RECT& area) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    int width = r.right - r.left, height = r.bottom - r.top;
    // The spare room is halved with integer division: an 800-wide window in a 0..1920 area lands
    // at x = 560, and a window wider than the area starts before its left edge.
    int x = area.left + ((area.right - area.left) - width) / 2;
    int y = area.top + ((area.bottom - area.top) - height) / 2;
    ::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON LoadIconAt(UINT iconId, int cx, int cy) {
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                           ::GetSystemMetrics(cx), ::GetSystemMetrics(cy), 0));
}

}  // namespace

void CenterOnWorkArea(HWND hwnd) { CenterIn(hwnd, WorkArea(hwnd)); }

void CenterOver(HWND hwnd, HWND over) {
    RECT r{};
    if (over && ::IsWindow(over) && ::GetWindowRect(over, &r)) {
        CenterIn(hwnd, r);
    } else {
        CenterOnWorkArea(hwnd);
    }
}

void SetWindowIcons(HWND hwnd, UINT iconId, IconHandle& bigIcon, IconHandle& smallIcon) {
    // The caller's handles hold the loaded icons, and Reset releases any earlier pair.
    bigIcon.Reset(LoadIconAt(iconId, SM_CXICON, SM_CYICON));
    smallIcon.Reset(LoadIconAt(iconId, SM_CXSMICON, SM_CYSMICON));
    ::SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.Get()));
    ::SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
}

}  // namespace ui
