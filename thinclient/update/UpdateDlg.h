#pragma once
#include "thinclient/update/UpdateContext.h"
#include "ui/Dialog.h"
#include "ui/Handles.h"

class MainWindow;

// The update dialog made from template 156. It owns one update run and its worker thread:
// hidden while the run checks, shown when an update needs the user or the run has failed.
// On success it releases the game window; on failure or cancel the client quits.
class UpdateDlg : public ui::Dialog, public ui::IdleHandler, public UpdateView {
public:
    UpdateDlg();
    ~UpdateDlg() override;
    void SetOwner(MainWindow* mainWindow) { owner = mainWindow; }

    // Asks the worker to give up its waits and waits for it at most 2000 ms.
    void StopWorker();

    // What the run shows; called on the worker thread.
    void ShowProgress(int percent) override;
    void ShowStatusText(const char* key) override;
    void ShowDialog() override;
    void ShowMessage(const char* key, MessageIcon icon) override;

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnIdle(int) override { return false; }

private:
    static DWORD WINAPI UpdateThreadProc(void*);
    bool OnInitDialog();
    void OnUpdateFailed();
    void OnUpdateDone();
    void Cancel();
    void QuitClient();
    void CloseWorkerBoxes();
    HWND OwnerWindow() const;

    UpdateContext context;
    ui::KernelHandle worker;
    DWORD workerId = 0;
    ui::KernelHandle stopEvent;
    MainWindow* owner = nullptr;
    HWND dialogWindow = nullptr;
    HWND statusText = nullptr;
    HWND progressBar = nullptr;
    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
};
