#pragma once
// The installer's work on its own thread, the patch thread: pack mode when files were named
// on the command line, install mode otherwise. Reports through a BasePatchNotifier.
#include <windows.h>

#include <string>
#include <vector>

#include "installer/BasePatchNotifier.h"
#include "installer/CriticalSection.h"
#include "ui/Handles.h"

class PatchWorker {
public:
    PatchWorker();
    PatchWorker(const PatchWorker&) = delete;
    PatchWorker& operator=(const PatchWorker&) = delete;

    void SetFiles(std::vector<std::wstring> fileList) { files = std::move(fileList); }
    void SetNotifier(BasePatchNotifier* target) { notifier = target; }

    // 0 when the work succeeded or was stopped on request, 1 when it failed.
    int Run();
    int Status() const { return status; }

    void SetKillRequested(bool value);
    bool KillRequested();

    // Asks the work to end soon; every wait of the worker gives way to it.
    void RequestStop();
    bool StopRequested() const;
    // Sleeps, unless a stop is requested first; false then.
    bool Pause(DWORD milliseconds) const;

private:
    bool InstallPayload();
    void Progress(int percent);
    void Report(int code);

    std::vector<std::wstring> files;
    BasePatchNotifier* notifier = nullptr;
    bool killRequested = false;
    int status = 0;
    CriticalSection lock;
    ui::KernelHandle stopEvent;
};

// The worker the patch thread runs; set while an installer dialog runs one.
PatchWorker* CurrentWorker();
void SetCurrentWorker(PatchWorker* worker);

// Runs the current worker; its result is the thread's exit code (1 when there is none).
DWORD WINAPI PatchThreadProc(void*);
