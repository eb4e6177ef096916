#include "thinclient/skin/MainWindow.h"

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/Messages.h"
#include "thinclient/frame/Startup.h"
#include "ui/Strings.h"
#include "ui/WindowPlacement.h"

MainWindow::~MainWindow() { DestroyWindow(); }

bool MainWindow::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DESTROY:
        OnDestroy();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        if (IsWindow()) ::SendMessageW(handle, WM_SYSCOMMAND, 0xF012, 0);
        return false;
    case WM_CLIENT_PING:
        result = 1;
        return true;
    case WM_CLIENT_QUIT:
        Quit(0);
        result = 1;
        return true;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDCANCEL:  // Escape and the system menu's Close do nothing here
            result = 0;
            return true;
        case IDC_CLOSE_BUTTON:
            ConfirmQuit(handle);
            return false;
        case IDC_MINIMIZE_BUTTON:
            ::ShowWindow(handle, SW_MINIMIZE);
            return false;
        }
        return false;
    }
    return false;
}

bool MainWindow::OnInitDialog() {
    ui::CenterOnWorkArea(handle);
    ui::SetWindowIcons(handle, IDI_WENDLOW, bigIcon, smallIcon);
    AttachToMessageLoop(this);

    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());
    ui::CenterOnWorkArea(handle);
    ::ShowWindow(handle, SW_SHOW);
    return true;
}

void MainWindow::OnDestroy() { DetachFromMessageLoop(); }

void MainWindow::Quit(int code) {
    DestroyWindow();
    ::PostQuitMessage(code);
}

void MainWindow::ConfirmQuit(HWND owner) {
    if (confirmOpen) return;
    confirmOpen = true;
    if (!owner) owner = handle;
    int answer = ::MessageBoxW(owner, lang::GetText(L"ask_quit").c_str(), lang::GetText(L"title").c_str(),
                               MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
        if (gameMode && ui::LoadResourceString(IDS_RESTART_SWITCH) != L"null") restartOnExit = true;
        Quit(0);
    }
    confirmOpen = false;
}

HWND MainWindow::GameWindowHandle() const { return nullptr; }
HWND MainWindow::PlatformWindowHandle() const { return nullptr; }
