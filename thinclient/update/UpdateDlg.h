#pragma once
#include "ui/Dialog.h"
#include "ui/Handles.h"

class MainWindow;

// The update dialog made from template 156: hidden until an update needs the user.
class UpdateDlg : public ui::Dialog, public ui::IdleHandler {
public:
    ~UpdateDlg() override;
    void SetOwner(MainWindow* mainWindow) { owner = mainWindow; }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnIdle(int) override { return false; }

private:
    bool OnInitDialog();

    MainWindow* owner = nullptr;
    HWND statusText = nullptr;
    HWND progressBar = nullptr;
    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
};
