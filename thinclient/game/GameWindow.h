#pragma once
#include "ui/Window.h"

class MainWindow;

// Stands in for the game window until it hosts the browser: a plain pop-up of the game
// window's size, owned by the main window, so that placing, showing, hiding and disabling
// it already work. It offers what the main window calls on the real one.
class GameWindow : public ui::Window {
public:
    ~GameWindow() override;

    // The window, owned by (not a child of) the main window; false when it cannot be made.
    bool Create(HWND mainWindow);
    void SetOwner(MainWindow* mainWindow) { owner = mainWindow; }

    // The game-mode size: a 1280 x 720 client area where the work area allows it.
    void SizeForGameMode();
    void CenterOnScreen();

protected:
    bool ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) override { return false; }

private:
    MainWindow* owner = nullptr;
};
