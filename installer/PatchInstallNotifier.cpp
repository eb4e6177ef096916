/*
 * Turns the worker's reports into messages posted to the dialog window, so each call returns at
 * once. The process list is the only data kept outside a message: it is stored under the lock
 * until the dialog copies it with GetProcessList. Reports made before a window is set are dropped.
 */
#include "installer/PatchInstallNotifier.h"

#include "installer/Messages.h"
#include "installer/PatchWorker.h"

void PatchInstallNotifier::OnProgress(int percent) {
    if (window) ::PostMessageW(window, WM_INSTALL_PROGRESS, static_cast<WPARAM>(percent), 0);
}

void PatchInstallNotifier::OnStatus(int code) {
    if (window) ::PostMessageW(window, WM_INSTALL_STATUS, static_cast<WPARAM>(code), 0);
}

void PatchInstallNotifier::OnProcessList(bool keep, const std::vector<ProcessInfo>& list) {
    if (!window) return;
    ScopedLock hold(lock);
    processes.clear();
    // With keep false the stored list stays empty, and the dialog then hides the process dialog.
    if (keep) processes = list;
    ::PostMessageW(window, WM_PROCESS_LIST, 0, 0);
}

void PatchInstallNotifier::OnKillFailed() {
    if (!window) return;
    ScopedLock hold(lock);
    ::PostMessageW(window, WM_KILL_FAILED, 0, 0);
}

// The notifier's lock before the worker's: the one order both are ever taken in.
void PatchInstallNotifier::RequestKill() {
    ScopedLock hold(lock);
    // With no worker set the request is dropped.
    if (worker) worker->SetKillRequested(true);
}

void PatchInstallNotifier::GetProcessList(std::vector<ProcessInfo>& out) {
    ScopedLock hold(lock);
    out = processes;
}
