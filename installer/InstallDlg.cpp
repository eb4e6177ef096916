/*
 * Drives the installer window. OnInitDialog sets the icons and caption, then StartWorker wires the
 * worker and the notifier and starts the patch thread. The thread's reports arrive as posted
 * messages that ProcessWindowMessage handles only while initialised is set; Finish and a failed
 * start clear it, so late reports are ignored. On WM_DESTROY the dialog leaves the message loop,
 * stops the patch thread and clears the current worker.
 */
#include "installer/InstallDlg.h"

#include <commctrl.h>

#include "common/Language.h"
#include "installer/CommandLine.h"
#include "installer/Messages.h"
#include "installer/PatchStatus.h"
#include "resources/installer/resource.h"

namespace {

// Milliseconds the patch thread gets to stop by itself after RequestStop before it is terminated.
const DWORD kPatchThreadGrace = 2000;

// Centres within the work area: a width of 400 in a work area from 0 to 1920 gives a left edge of
// 760.
void CenterOnWorkArea(HWND hwnd) {
    RECT work{}, window{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) || !::GetWindowRect(hwnd, &window)) return;
    int width = window.right - window.left, height = window.bottom - window.top;
    ::SetWindowPos(hwnd, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON LoadProgramIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUILLET), IMAGE_ICON,
                                           ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                           LR_DEFAULTCOLOR));
}

}  // namespace

InstallDlg::InstallDlg(std::wstring commandLine) : commandLine(std::move(commandLine)) {}

InstallDlg::~InstallDlg() {
    // WM_DESTROY has to run while the worker and the notifier still exist.
    DestroyWindow();
    // OnDestroy resets patchThread, so this acts only when the window's destruction did not end
    // the thread.
    if (patchThread) EndPatchThread();
    // Clears the published worker only while it is still this dialog's own.
    if (CurrentWorker() == &worker) SetCurrentWorker(nullptr);
}

bool InstallDlg::Create() { return ui::Dialog::Create(::GetModuleHandleW(nullptr), IDD_INSTALL, nullptr) != nullptr; }

// Escape never cancels: not in this dialog, and not in the process dialog it owns.
bool InstallDlg::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return true;
    return ui::Dialog::PreTranslateMessage(msg);
}

int InstallDlg::Box(const std::wstring& text, UINT type) {
    return ::MessageBoxW(handle, text.c_str(), caption.c_str(), type);
}

void InstallDlg::OnInitDialog() {
    CenterOnWorkArea(handle);
    bigIcon.Reset(LoadProgramIcon(SM_CXICON, SM_CYICON));
    smallIcon.Reset(LoadProgramIcon(SM_CXSMICON, SM_CYSMICON));
    ::SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.Get()));
    ::SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
    AttachToMessageLoop(this);
    progress = ::GetDlgItem(handle, IDC_INSTALL_PROGRESS);
    status = ::GetDlgItem(handle, IDC_INSTALL_STATUS);

    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());
    // The caption is read back from the window so the boxes use the title as set, cut to 1023
    // characters.
    wchar_t text[1024] = {};
    ::GetWindowTextW(handle, text, 1024);
    caption = text;

    // Set before the thread starts, so reports it posts at once are already handled.
    initialised = true;
    StartWorker();
}

void InstallDlg::StartWorker() {
    // The notifier gets the window and the worker before the thread exists, so its first report
    // finds both.
    SetCurrentWorker(&worker);
    notifier.SetWindow(handle);
    notifier.SetWorker(&worker);
    std::vector<std::wstring> files;
    ParseCommandLine(commandLine, files, nosuccessmsg);
    worker.SetFiles(std::move(files));
    worker.SetNotifier(&notifier);
    patchThread.Reset(::CreateThread(nullptr, 0, PatchThreadProc, nullptr, 0, nullptr));
    if (patchThread) return;
    ::MessageBoxW(handle, L"Create patch thread failed", L"error", MB_ICONERROR | MB_OK);
    // Without a worker nothing would ever end the run; the window goes with the teardown.
    initialised = false;
    ::PostQuitMessage(1);
}

// initialised is cleared first so that reports still queued are ignored while the window goes.
void InstallDlg::Finish(int quitCode) {
    initialised = false;
    ::DestroyWindow(handle);
    ::PostQuitMessage(quitCode);
}

// A code without a text key shows an empty status line.
void InstallDlg::OnStatus(int code) {
    const wchar_t* key = StatusTextKey(code);
    std::wstring text = key ? lang::GetText(key) : std::wstring();
    ::SetWindowTextW(status, text.c_str());
    // STATUS_READY only updates the status line; every other code ends the run.
    if (code == STATUS_READY) return;
    if (code == STATUS_SUCCESS) {
        if (!nosuccessmsg) Box(lang::GetText(L"success_msg"), MB_ICONINFORMATION | MB_OK);
    } else {
        // A failure shows the same text as the status line.
        Box(text, MB_ICONINFORMATION | MB_OK);
    }
    // A cancellation confirmed while the box was up has ended the run already.
    if (!initialised) return;
    // Quit code 0 for success, 1 for every other code.
    Finish(code == STATUS_SUCCESS ? 0 : 1);
}

void InstallDlg::OnProcessList() {
    std::vector<ProcessInfo> list;
    notifier.GetProcessList(list);
    // The process dialog is created on the first list only; after a failed creation the next list
    // tries again.
    if (!processDlgCreated) processDlgCreated = processDlg.Create(handle);
    if (!processDlgCreated) return;
    HWND processWindow = processDlg.Handle();
    // A non-empty list disables the main window so that only the process dialog takes input; an
    // empty one re-enables it and hides that dialog.
    if (!list.empty()) {
        ::EnableWindow(handle, FALSE);
        processDlg.SetProcessList(list);
        ::EnableWindow(processWindow, TRUE);
        ::ShowWindow(processWindow, SW_SHOW);
    } else {
        ::EnableWindow(handle, TRUE);
        ::ShowWindow(processWindow, SW_HIDE);
    }
}

void InstallDlg::OnKillFailed() {
    Box(lang::GetText(L"manual_kill"), MB_ICONINFORMATION | MB_OK);
    // The process dialog is enabled again so the user can act on the list after the box.
    if (processDlg.IsWindow()) ::EnableWindow(processDlg.Handle(), TRUE);
}

void InstallDlg::OnCancel() {
    int answer = Box(lang::GetText(L"ask_quit"), MB_ICONQUESTION | MB_OKCANCEL);
    // While the box is up the window can be destroyed, and the IsWindow check keeps Finish from
    // running a second time.
    if (answer != IDOK || !IsWindow()) return;
    Finish(IDCANCEL);
}

void InstallDlg::OnDestroy() {
    DetachFromMessageLoop();
    if (patchThread) {
        DWORD exitCode = EndPatchThread();
        // A nonzero exit code of the thread shows install_failed; a forced end counts as 0 and
        // shows nothing.
        if (exitCode != 0) Box(lang::GetText(L"install_failed"), MB_ICONINFORMATION | MB_OK);
    }
    SetCurrentWorker(nullptr);
}

// Ending a thread by force can leave a lock of the process held, so the worker is asked
// to stop first; the forced end is only for one that still runs when the grace is over.
DWORD InstallDlg::EndPatchThread() {
    worker.RequestStop();
    DWORD exitCode = 0;
    // A thread that ends within the grace gives its own exit code; only one still active
    // afterwards is terminated.
    if (::WaitForSingleObject(patchThread.Get(), kPatchThreadGrace) == WAIT_OBJECT_0) {
        ::GetExitCodeThread(patchThread.Get(), &exitCode);
    } else if (::GetExitCodeThread(patchThread.Get(), &exitCode) && exitCode == STILL_ACTIVE) {
        ::TerminateThread(patchThread.Get(), 0);
        exitCode = 0;
    }
    patchThread.Reset();
    return exitCode;
}

bool InstallDlg::ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        OnInitDialog();
        result = TRUE;
        return true;
    case WM_INSTALL_PROGRESS:
        // wParam carries the percent and becomes the bar position as it is.
        if (initialised) ::SendMessageW(progress, PBM_SETPOS, wParam, 0);
        return true;
    case WM_INSTALL_STATUS:
        if (initialised) OnStatus(static_cast<int>(wParam));
        return true;
    case WM_PROCESS_LIST:
        // While not initialised the list message is left unhandled.
        if (!initialised) return false;
        OnProcessList();
        return true;
    case WM_KILL_REQUEST:
        // The kill request reaches the worker only while one is published as current.
        if (initialised && CurrentWorker()) notifier.RequestKill();
        return true;
    case WM_KILL_FAILED:
        if (initialised && CurrentWorker()) OnKillFailed();
        return true;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return false;
        OnCancel();
        return true;
    case WM_DESTROY:
        OnDestroy();
        // Returning false leaves WM_DESTROY to default handling as well.
        return false;
    }
    return false;
}
