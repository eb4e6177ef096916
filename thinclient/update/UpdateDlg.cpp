#include "thinclient/update/UpdateDlg.h"

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/skin/MainWindow.h"
#include "ui/WindowPlacement.h"

UpdateDlg::~UpdateDlg() { DestroyWindow(); }

bool UpdateDlg::ProcessWindowMessage(HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DESTROY:
        DetachFromMessageLoop();
        return false;
    }
    return false;
}

bool UpdateDlg::OnInitDialog() {
    ui::CenterOver(handle, ::GetWindow(handle, GW_OWNER));
    ui::SetWindowIcons(handle, IDI_WENDLOW, bigIcon, smallIcon);
    AttachToMessageLoop(this);
    statusText = ::GetDlgItem(handle, IDC_UPDATE_STATUS);
    progressBar = ::GetDlgItem(handle, IDC_UPDATE_PROGRESS);
    ::SetWindowTextW(handle, lang::GetText(L"title").c_str());
    return true;
}
