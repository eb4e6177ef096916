/*
 * Builds the process dialog from the IDD_PROCESS template, labels it from the language table, and
 * forwards its two buttons to the owner window as posted messages. It joins the message loop when
 * initialised and leaves it on WM_DESTROY, so PreTranslateMessage sees its keystrokes only while
 * the window exists. SetProcessList only stores the list in shown.
 */
#include "installer/ProcessDlg.h"

#include "common/Language.h"
#include "installer/Messages.h"
#include "resources/installer/resource.h"

bool ProcessDlg::Create(HWND owner) {
    // The template is taken from the running executable's own module.
    return ui::Dialog::Create(::GetModuleHandleW(nullptr), IDD_PROCESS, owner) != nullptr;
}

void ProcessDlg::SetProcessList(const std::vector<ProcessInfo>& list) { shown = list; }

// Escape would cancel the installation behind the user's back; only the buttons do that.
bool ProcessDlg::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return true;
    return ui::Dialog::PreTranslateMessage(msg);
}

void ProcessDlg::OnInitDialog() {
    AttachToMessageLoop(this);
    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());
    ::SetDlgItemTextW(handle, IDC_PROCESS_BANNER, lang::GetText(L"proc_dlg_banner").c_str());
    ::SetDlgItemTextW(handle, IDC_PROCESS_NEXT, lang::GetText(L"next").c_str());
    ::SetDlgItemTextW(handle, IDCANCEL, lang::GetText(L"cancel").c_str());
}

bool ProcessDlg::ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        OnInitDialog();
        result = TRUE;
        return true;
    case WM_COMMAND: {
        // Posting rather than sending keeps the owner's handling out of this dialog's message
        // handler.
        HWND owner = ::GetWindow(hwnd, GW_OWNER);
        if (LOWORD(wParam) == IDC_PROCESS_NEXT) {
            // Stays disabled until the owner hears how closing the programs went.
            ::EnableWindow(hwnd, FALSE);
            ::PostMessageW(owner, WM_KILL_REQUEST, 0, 0);
            return true;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            ::PostMessageW(owner, WM_COMMAND, IDCANCEL, 0);
            return true;
        }
        // Other commands fall through to the base dialog's handling.
        return false;
    }
    case WM_DESTROY:
        DetachFromMessageLoop();
        // Returning false lets the base handling of WM_DESTROY still run.
        return false;
    }
    return false;
}
