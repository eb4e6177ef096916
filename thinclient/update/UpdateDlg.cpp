/*
 * Runs one update check on a worker thread behind a modeless dialog and turns its outcome into the
 * client's next step. OnInitDialog binds the context to this dialog, publishes it through the
 * file-scope pointer and starts the thread. The thread runs the check, removes the temporary
 * folder and posts done or failed back to the dialog window. The UpdateView methods run on the
 * worker and do nothing once a stop is requested. StopWorker is reached from cancel, from both
 * outcomes, from WM_DESTROY and from the destructor; it signals the stop, closes the worker's
 * boxes and waits a bounded time.
 */
#include "thinclient/update/UpdateDlg.h"

#include <commctrl.h>

#include <string>

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/Messages.h"
#include "thinclient/skin/MainWindow.h"
#include "thinclient/update/LocalFiles.h"
#include "thinclient/update/UpdateCheck.h"
#include "ui/WindowPlacement.h"

namespace {

// The worker thread reaches its run only through this pointer; it gets no parameter.
UpdateContext* runningContext = nullptr;

// Upper bound, in milliseconds, of StopWorker's wait for the thread to end.
constexpr DWORD kWorkerWait = 2000;

// Called for each top-level window of the worker thread; posting rather than sending keeps the UI
// thread from blocking on the worker, and TRUE continues the enumeration.
BOOL CALLBACK CloseWorkerBox(HWND window, LPARAM) {
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// Each byte of the key becomes one wide character before the language lookup.
std::wstring Text(const char* key) { return lang::GetText(std::wstring(key, key + std::char_traits<char>::length(key)).c_str()); }

}  // namespace

// The event is manual-reset and starts unsignalled, so once set it stays set for every later wait.
// The context gets only the raw handle, and the dialog keeps ownership.
UpdateDlg::UpdateDlg() : stopEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    context.stopEvent = stopEvent.Get();
}

// DestroyWindow runs the WM_DESTROY handling first, so the second StopWorker returns at once when
// that handling already reset the worker. The global is cleared only while it still names this
// dialog's context.
UpdateDlg::~UpdateDlg() {
    DestroyWindow();
    StopWorker();
    if (runningContext == &context) runningContext = nullptr;
}

bool UpdateDlg::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_COMMAND:
        // Escape and the dialog's close box both arrive as IDCANCEL; other commands stay
        // unclaimed.
        if (LOWORD(wParam) == IDCANCEL) {
            Cancel();
            result = 0;
            return true;
        }
        return false;
    case WM_UPDATE_FAILED:
        OnUpdateFailed();
        result = 0;
        return true;
    case WM_UPDATE_DONE:
        OnUpdateDone();
        result = 0;
        return true;
    case WM_DESTROY:
        // Returning false lets the dialog manager go on with its own destroy handling.
        DetachFromMessageLoop();
        StopWorker();
        return false;
    }
    return false;
}

bool UpdateDlg::OnInitDialog() {
    ui::CenterOver(handle, OwnerWindow());
    ui::SetWindowIcons(handle, IDI_WENDLOW, bigIcon, smallIcon);
    AttachToMessageLoop(this);
    statusText = ::GetDlgItem(handle, IDC_UPDATE_STATUS);
    progressBar = ::GetDlgItem(handle, IDC_UPDATE_PROGRESS);
    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());

    // These are set before CreateThread because the thread reads runningContext, and then the
    // context's dialog, as soon as it starts.
    dialogWindow = handle;
    runningContext = &context;
    context.dialog = this;
    worker.Reset(::CreateThread(nullptr, 0, UpdateThreadProc, nullptr, 0, &workerId));
    // When thread creation fails, the error box is shown and no run starts; false is the
    // WM_INITDIALOG result.
    if (!worker) {
        ::MessageBoxW(handle, L"Create update thread failed", lang::GetText(L"title").c_str(), MB_ICONERROR | MB_OK);
        return false;
    }
    return true;
}

DWORD WINAPI UpdateDlg::UpdateThreadProc(void*) {
    // Returns 1 without posting anything when no context was published.
    UpdateContext* run = runningContext;
    if (!run) return 1;
    bool ok = RunUpdateCheck(*run);
    // An empty name means no folder was made, so nothing is deleted.
    if (!run->temp_folder.empty()) DeleteFolderTree(run->temp_folder);
    // Gets back from the UpdateView pointer to this dialog so the outcome can be posted to the
    // window captured in OnInitDialog.
    auto* dialog = static_cast<UpdateDlg*>(run->dialog);
    ::PostMessageW(dialog->dialogWindow, ok ? WM_UPDATE_DONE : WM_UPDATE_FAILED, 0, 0);
    return ok ? 0 : 1;
}

void UpdateDlg::StopWorker() {
    if (!worker) return;
    // The flag is set before the event, so a wait woken by the event already reads the stop.
    context.stopRequested = true;
    if (stopEvent) ::SetEvent(stopEvent.Get());
    CloseWorkerBoxes();
    // The worker may be inside a message it sends to this thread: serve those while waiting,
    // so neither thread holds the other for the whole bound.
    DWORD deadline = ::GetTickCount() + kWorkerWait;
    HANDLE thread = worker.Get();
    for (;;) {
        DWORD now = ::GetTickCount();
        DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
        // The wait ends with WAIT_OBJECT_0 when the thread ends, WAIT_OBJECT_0 + 1 when a message
        // sent from another thread is waiting, or a timeout; only the sent message case loops.
        DWORD result = ::MsgWaitForMultipleObjects(1, &thread, FALSE, left, QS_SENDMESSAGE);
        if (result != WAIT_OBJECT_0 + 1) break;
        // With PM_QS_SENDMESSAGE the peek delivers pending sent messages, such as the worker's
        // progress SendMessageW, while PM_NOREMOVE leaves posted messages queued.
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    // Clearing the handle and the id makes later StopWorker and CloseWorkerBoxes calls return at
    // once.
    worker.Reset();
    workerId = 0;
}

void UpdateDlg::CloseWorkerBoxes() {
    // A box the worker shows would hold it until the user answers: close it for the user.
    if (!workerId) return;
    ::EnumThreadWindows(workerId, CloseWorkerBox, 0);
}

HWND UpdateDlg::OwnerWindow() const {
    // Prefers the main window's handle, falls back to this window's owner, and returns null when
    // there is neither.
    if (owner && owner->Handle()) return owner->Handle();
    return handle ? ::GetWindow(handle, GW_OWNER) : nullptr;
}

void UpdateDlg::QuitClient() {
    // The owner is read before DestroyWindow because afterwards the dialog handle can no longer
    // give it.
    HWND mainWindow = OwnerWindow();
    DestroyWindow();
    if (mainWindow) ::PostMessageW(mainWindow, WM_CLIENT_QUIT, 0, 0);
}

void UpdateDlg::Cancel() {
    // Stops the worker first, so the run is not still going when the client is told to quit.
    StopWorker();
    QuitClient();
}

void UpdateDlg::OnUpdateFailed() {
    ::ShowWindow(handle, SW_SHOW);
    ::MessageBoxW(handle, lang::GetText(L"update_failed").c_str(), lang::GetText(L"title").c_str(),
                  MB_ICONINFORMATION | MB_OK);
    // The worker has already posted its outcome, so this wait is normally short.
    StopWorker();
    QuitClient();
}

// On success the game window is enabled again, the platform window is hidden and the client goes
// on without the dialog.
void UpdateDlg::OnUpdateDone() {
    StopWorker();
    if (owner) {
        if (HWND game = owner->GameWindowHandle()) ::EnableWindow(game, TRUE);
        if (HWND platform = owner->PlatformWindowHandle()) ::ShowWindow(platform, SW_HIDE);
    }
    DestroyWindow();
}

void UpdateDlg::ShowProgress(int percent) {
    // On the worker thread SendMessageW waits until the UI thread handles the message, which is
    // why StopWorker serves sent messages while it waits.
    if (!context.StopRequested()) ::SendMessageW(progressBar, PBM_SETPOS, percent, 0);
}

void UpdateDlg::ShowStatusText(const char* key) {
    if (!context.StopRequested()) ::SetWindowTextW(statusText, Text(key).c_str());
}

void UpdateDlg::ShowDialog() {
    if (!context.StopRequested()) ::ShowWindow(dialogWindow, SW_SHOW);
}

// The modal box belongs to the worker thread and blocks it until it is closed; CloseWorkerBoxes
// closes it during a stop.
void UpdateDlg::ShowMessage(const char* key, MessageIcon icon) {
    if (context.StopRequested()) return;
    UINT style = MB_OK | (icon == MessageIcon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION);
    ::MessageBoxW(dialogWindow, Text(key).c_str(), lang::GetText(L"title").c_str(), style);
}
