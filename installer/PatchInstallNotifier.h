#pragma once
// Turns the worker's reports into messages posted to the installer dialog.
#include <windows.h>

#include <vector>

#include "installer/BasePatchNotifier.h"
#include "installer/CriticalSection.h"

class PatchWorker;

class PatchInstallNotifier : public BasePatchNotifier {
public:
    // Both are set before the patch thread starts and stay while it runs.
    void SetWindow(HWND target) { window = target; }
    void SetWorker(PatchWorker* target) { worker = target; }

    void OnProgress(int percent) override;
    void OnStatus(int code) override;
    void OnProcessList(bool keep, const std::vector<ProcessInfo>& list) override;
    void OnKillFailed() override;
    void RequestKill() override;

    void GetProcessList(std::vector<ProcessInfo>& out);

private:
    HWND window = nullptr;
    PatchWorker* worker = nullptr;
    std::vector<ProcessInfo> processes;
    CriticalSection lock;
};
