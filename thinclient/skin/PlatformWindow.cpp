/*
 * A layered dialog showing one decoded picture. OnInitDialog loads the picture, sizes the window
 * to it and composes; Compose runs again whenever the window is shown. Destruction detaches the
 * window from the message loop and releases the layered surface.
 */
#include "thinclient/skin/PlatformWindow.h"

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/skin/SkinSurface.h"
#include "ui/WindowPlacement.h"

PlatformWindow::~PlatformWindow() { DestroyWindow(); }

bool PlatformWindow::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DESTROY:
        DetachFromMessageLoop();
        canvas.Reset();
        result = 0;
        return true;
    case WM_SHOWWINDOW:
        if (wParam) Compose();
        return false;
    }
    return false;
}

bool PlatformWindow::OnInitDialog() {
    // The owner is not visible yet, so this centres on the work area.
    ui::CenterOver(handle, ::GetWindow(handle, GW_OWNER));
    ui::SetWindowIcons(handle, IDI_WENDLOW, bigIcon, smallIcon);
    AttachToMessageLoop(this);
    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());

    background = LoadWebpResource(::GetModuleHandleW(nullptr), L"IDR_SHELL_PNG_PLATFORM_BG");
    if (!background) {
        ::MessageBoxW(nullptr, L"Create platform image failed!", L"error", MB_ICONINFORMATION);
        // Unlike the main window's failure path, this one posts no quit and sets no failure flag.
        return false;
    }
    ::SetWindowPos(handle, nullptr, 0, 0, static_cast<int>(background->Width()), static_cast<int>(background->Height()),
                   SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER);
    Compose();
    return true;
}

void PlatformWindow::Compose() {
    // A zero width means the picture never decoded, so nothing is presented.
    if (!handle || !background || background->Width() == 0) return;
    SkinSurface surface(canvas, *background);
    surface.Present(handle);
}
