#include "thinclient/skin/MainWindow.h"

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/Messages.h"
#include "thinclient/frame/Startup.h"
#include "thinclient/skin/LauncherLayout.h"
#include "thinclient/skin/SkinSurface.h"
#include "ui/Strings.h"
#include "ui/WindowPlacement.h"

namespace {
// Posted to itself whenever the launcher changed its place in the stacking order.
constexpr UINT WM_RAISE_CHILDREN = WM_APP + 1;
}  // namespace

MainWindow::~MainWindow() { DestroyWindow(); }

bool MainWindow::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DESTROY:
        OnDestroy();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        // Every visible point of the picture drags the window.
        if (IsWindow()) ::SendMessageW(handle, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        return false;
    case WM_SHOWWINDOW:
        if (wParam) {
            Compose();
            if (gameWindow.IsWindow()) ::ShowWindow(gameWindow.Handle(), SW_SHOW);
        } else if (gameWindow.IsWindow()) {
            ::ShowWindow(gameWindow.Handle(), SW_HIDE);
        }
        return false;
    case WM_WINDOWPOSCHANGED:
        if (!(reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER))
            ::PostMessageW(handle, WM_RAISE_CHILDREN, 0, 0);
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) ::PostMessageW(handle, WM_RAISE_CHILDREN, 0, 0);
        return false;
    case WM_MOVE:
    case WM_SIZE:
        LayoutChildren();
        return false;
    case WM_RAISE_CHILDREN:
        RaiseChildren();
        result = 0;
        return true;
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

    HMODULE module = ::GetModuleHandleW(nullptr);
    background = LoadWebpResource(module, L"IDR_SHELL_PNG_BG");
    if (!background) return FailInit(L"Create background image failed!", MB_ICONINFORMATION);
    ::SetWindowPos(handle, nullptr, 0, 0, static_cast<int>(background->Width()), static_cast<int>(background->Height()),
                   SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER);

    minimizeButton.SubclassWindow(::GetDlgItem(handle, IDC_MINIMIZE_BUTTON));
    closeButton.SubclassWindow(::GetDlgItem(handle, IDC_CLOSE_BUTTON));
    closeButton.SetImages({L"IDR_SHELL_PNG_CLOSE_N", L"IDR_SHELL_PNG_CLOSE_H", L"IDR_SHELL_PNG_CLOSE_P",
                           L"IDR_SHELL_PNG_CLOSE_H"},
                          module);
    minimizeButton.SetImages({L"IDR_SHELL_PNG_MINIMIZE_N", L"IDR_SHELL_PNG_MINIMIZE_H", L"IDR_SHELL_PNG_MINIMIZE_P",
                              L"IDR_SHELL_PNG_MINIMIZE_H"},
                             module);
    closeButton.SetRedrawTarget(this);
    minimizeButton.SetRedrawTarget(this);

    if (!gameWindow.Create(handle)) return FailInit(L"Create game window failed!", MB_ICONERROR);
    gameWindow.SetOwner(this);
    if (!platformWindow.Create(module, IDD_PLATFORM, handle))
        return FailInit(L"Create platform window failed!", MB_ICONERROR);

    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());
    Compose();
    LayoutChildren();
    ui::CenterOnWorkArea(handle);
    ::ShowWindow(handle, SW_SHOW);
    ::EnableWindow(gameWindow.Handle(), FALSE);  // until the update check lets the player in
    ::ShowWindow(platformWindow.Handle(), SW_SHOW);
    return true;
}

// A launcher that cannot be built ends the program: after the box the client quits with 1.
bool MainWindow::FailInit(const wchar_t* text, UINT icon) {
    ::MessageBoxW(nullptr, text, L"error", icon);
    initFailureShown = true;
    Quit(1);
    return false;
}

void MainWindow::OnDestroy() {
    DetachFromMessageLoop();
    background.reset();
    canvas.Reset();
}

void MainWindow::Quit(int code) {
    DestroyWindow();
    ::PostQuitMessage(code);
}

void MainWindow::Compose() {
    if (!handle || !background) return;
    SkinSurface surface(canvas, *background);
    if (Gdiplus::Graphics* graphics = surface.Graphics()) {
        closeButton.DrawInto(*graphics);
        minimizeButton.DrawInto(*graphics);
    }
    platformWindow.Compose();
    surface.Present(handle);
}

void MainWindow::LayoutChildren() {
    if (!gameWindow.IsWindow()) return;
    RECT main{}, platform{};
    ::GetWindowRect(handle, &main);
    ChildPlacement placement = PlaceChildren(main.left, main.top, 0, 0);
    if (platformWindow.IsWindow() && ::GetWindowRect(platformWindow.Handle(), &platform)) {
        placement = PlaceChildren(main.left, main.top, platform.right - platform.left, platform.bottom - platform.top);
    }
    const ScreenRect& game = placement.game;
    ::MoveWindow(gameWindow.Handle(), game.x, game.y, game.width, game.height, TRUE);
    if (platformWindow.IsWindow()) {
        const ScreenRect& p = placement.platform;
        ::MoveWindow(platformWindow.Handle(), p.x, p.y, p.width, p.height, TRUE);
    }
}

// The owned windows always lie above the launcher, but a layered window can reach the screen
// over them when it is shown, activated or dragged (Wine's X11 driver stacks it so): once the
// launcher has moved in the order, state the children's place again so the screen follows.
void MainWindow::RaiseChildren() {
    // Only while the launcher or one of its windows is active is the launcher at the top,
    // where its children belong right above it.
    HWND active = ::GetActiveWindow();
    if (!active || (active != handle && ::GetWindow(active, GW_OWNER) != handle)) return;
    for (HWND child : {gameWindow.Handle(), platformWindow.Handle()}) {
        if (child) ::SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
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

void MainWindow::EnterGameMode() {
    if (gameMode || !gameWindow.IsWindow()) return;
    ::ShowWindow(handle, SW_HIDE);
    ::EnableWindow(handle, FALSE);
    HWND game = gameWindow.Handle();
    ::SetWindowLongW(game, GWL_STYLE, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    ::SetWindowLongW(game, GWL_EXSTYLE, WS_EX_APPWINDOW);
    ::SendMessageW(game, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.Get()));
    ::SendMessageW(game, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
    // The skinned frame and the tray icon join here once the game window has them.
    gameWindow.SizeForGameMode();
    gameWindow.CenterOnScreen();
    ::ShowWindow(game, SW_SHOWMAXIMIZED);
    ::UpdateWindow(game);
    gameMode = true;
}

HWND MainWindow::GameWindowHandle() const { return gameWindow.Handle(); }
HWND MainWindow::PlatformWindowHandle() const { return platformWindow.Handle(); }
