#pragma once
// The installer's main window: hidden for the whole run, it starts the patch thread, turns the
// worker's reports into status, boxes and the process dialog, and ends the run with its quit code.
#include <string>
#include <vector>

#include "installer/PatchInstallNotifier.h"
#include "installer/PatchWorker.h"
#include "installer/ProcessDlg.h"
#include "ui/Dialog.h"
#include "ui/Handles.h"

class InstallDlg : public ui::Dialog, public ui::IdleHandler {
public:
    explicit InstallDlg(std::wstring commandLine);
    ~InstallDlg() override;

    bool Create();

    bool PreTranslateMessage(MSG* msg) override;
    bool OnIdle(int) override { return false; }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnInitDialog();
    void StartWorker();
    void OnStatus(int code);
    void OnProcessList();
    void OnKillFailed();
    void OnCancel();
    void OnDestroy();
    void Finish(int quitCode);
    // Waits for the patch thread and, should it still run, ends it; its exit code, 0 if ended by force.
    DWORD EndPatchThread();
    int Box(const std::wstring& text, UINT type);

    HWND progress = nullptr;
    HWND status = nullptr;
    ProcessDlg processDlg;
    bool processDlgCreated = false;
    PatchWorker worker;
    PatchInstallNotifier notifier;
    ui::KernelHandle patchThread;
    bool initialised = false;
    std::wstring commandLine;
    std::wstring caption;
    bool nosuccessmsg = false;
    ui::IconHandle bigIcon;
    ui::IconHandle smallIcon;
};
