/*
 * Runs the installer's work on the patch thread and passes its progress and status to the
 * notifier. PatchThreadProc finds its worker only through the file-wide pointer, so
 * SetCurrentWorker must be called before the thread starts. Run picks pack mode when files were
 * set and install mode otherwise, then turns the outcome into one final report and an exit code.
 * Stop requests travel through a manual-reset event: Pause waits on it and StopRequested polls it
 * with a zero wait, so once set it stays seen by every later check.
 */
#include "installer/PatchWorker.h"

#include "installer/PackageWriter.h"
#include "installer/PatchStatus.h"

namespace {
PatchWorker* currentWorker = nullptr;
}  // namespace

PatchWorker* CurrentWorker() { return currentWorker; }
void SetCurrentWorker(PatchWorker* worker) { currentWorker = worker; }

DWORD WINAPI PatchThreadProc(void*) {
    PatchWorker* worker = CurrentWorker();
    return worker ? static_cast<DWORD>(worker->Run()) : 1;
}

PatchWorker::PatchWorker() : stopEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

void PatchWorker::Progress(int percent) {
    if (notifier) notifier->OnProgress(percent);
}

void PatchWorker::Report(int code) {
    if (notifier) notifier->OnStatus(code);
}

int PatchWorker::Run() {
    status = STATUS_READY;
    Report(STATUS_READY);
    // PackFiles gets StopRequested as its stop check, so a RequestStop from the dialog can break
    // off packing.
    bool done = files.empty() ? InstallPayload() : PackFiles(files, notifier, [this] { return StopRequested(); });
    if (done) {
        Report(STATUS_SUCCESS);
        return 0;
    }
    // Stopped work has nothing to report: whoever stopped it is going away.
    if (StopRequested()) return 0;
    // READY or SUCCESS left here would misreport a failure, so either becomes STATUS_FAILED; codes
    // from STATUS_MAKE_DIR up are reported as they stand.
    if (status < STATUS_MAKE_DIR) status = STATUS_FAILED;
    Report(status);
    return 1;
}

// Install mode is not built yet: such a run ends as a plain failure.
bool PatchWorker::InstallPayload() { return false; }

void PatchWorker::SetKillRequested(bool value) {
    ScopedLock hold(lock);
    killRequested = value;
}

bool PatchWorker::KillRequested() {
    ScopedLock hold(lock);
    return killRequested;
}

void PatchWorker::RequestStop() {
    if (stopEvent) ::SetEvent(stopEvent.Get());
}

// With no event, Pause(0) sleeps zero and returns true, so no stop is ever seen.
bool PatchWorker::StopRequested() const { return Pause(0) == false; }

bool PatchWorker::Pause(DWORD milliseconds) const {
    if (!stopEvent) {
        ::Sleep(milliseconds);
        return true;
    }
    return ::WaitForSingleObject(stopEvent.Get(), milliseconds) == WAIT_TIMEOUT;
}
