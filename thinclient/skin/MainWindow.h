#pragma once
#include "ui/Dialog.h"
#include "ui/Handles.h"

// The launcher window: a dialog of the GUID class made from template 129.
class MainWindow : public ui::Dialog, public ui::IdleHandler {
public:
    ~MainWindow() override;

    // The quit question; owner is the window that owns the box (nullptr: the main window).
    void ConfirmQuit(HWND owner);

    // The game window and the platform window over the launcher's opening (nullptr until they exist).
    HWND GameWindowHandle() const;
    HWND PlatformWindowHandle() const;

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnIdle(int) override { return false; }

private:
    bool OnInitDialog();
    void OnDestroy();
    void Quit(int code);

    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
    bool gameMode = false;
    bool confirmOpen = false;
};
