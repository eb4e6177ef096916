#pragma once
#include <memory>

#include "thinclient/game/GameWindow.h"
#include "thinclient/skin/ImageButton.h"
#include "thinclient/skin/PlatformWindow.h"
#include "thinclient/skin/RedrawTarget.h"
#include "thinclient/skin/SkinImage.h"
#include "ui/Dialog.h"
#include "ui/Handles.h"
#include "ui/LayeredSurface.h"

// The launcher window: a borderless dialog of the GUID class made from template 129, whose
// whole look is its picture with the close and minimise buttons on it. It owns the game
// window in the picture's opening and the platform window over it.
class MainWindow : public ui::Dialog, public ui::IdleHandler, public RedrawTarget {
public:
    ~MainWindow() override;

    // The quit question; owner is the window that owns the box (nullptr: the main window).
    void ConfirmQuit(HWND owner);
    // The game page is there: the launcher goes away and the game window stands on its own.
    void EnterGameMode();

    // Draws picture and buttons into the layered surface, and the platform window's too.
    void Compose();
    void Recompose() override { Compose(); }
    // Keeps the game window in the opening and the platform window centred over it.
    void LayoutChildren();

    // The game window and the platform window over the launcher's opening (nullptr until they exist).
    HWND GameWindowHandle() const;
    HWND PlatformWindowHandle() const;

    // Whether the window ended its own creation after telling the user why.
    bool InitFailureShown() const { return initFailureShown; }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnIdle(int) override { return false; }

private:
    bool OnInitDialog();
    bool FailInit(const wchar_t* text, UINT icon);
    void OnDestroy();
    void RaiseChildren();
    void Quit(int code);

    std::unique_ptr<SkinImage> background;
    ui::LayeredSurface canvas;
    ImageButton closeButton;
    ImageButton minimizeButton;
    GameWindow gameWindow;
    PlatformWindow platformWindow;
    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
    bool gameMode = false;
    bool confirmOpen = false;
    bool initFailureShown = false;
};
