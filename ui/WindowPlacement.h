#pragma once
#include <windows.h>

#include "ui/Handles.h"

namespace ui {

// Centres a window on the work area of the monitor it is on (the primary one when none).
void CenterOnWorkArea(HWND hwnd);
// Centres a window over another one (its owner); on the work area when there is none.
void CenterOver(HWND hwnd, HWND over);
// Loads an icon resource at the system's large and small sizes and gives both to the window.
void SetWindowIcons(HWND hwnd, UINT iconId, IconHandle& bigIcon, IconHandle& smallIcon);

}  // namespace ui
