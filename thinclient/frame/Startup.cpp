/*
 * Startup helpers for the user-interface thread. A named mutex tells a second instance apart, and
 * RestartSelf launches the executable again. Run builds the main window, then the update dialog
 * owned by it, and only then enters the message loop. Teardown follows a fixed order: the loop is
 * unregistered and the language data freed, then the dialogs and finally the loop object are
 * destroyed.
 */
#include "thinclient/frame/Startup.h"

#include <shellapi.h>

#include <memory>
#include <string>

#include "common/Language.h"
#include "resources/thinclient/resource.h"
#include "thinclient/skin/MainWindow.h"
#include "thinclient/update/UpdateDlg.h"
#include "ui/MessageLoop.h"
#include "ui/Strings.h"

bool restartOnExit = false;

HANDLE CreateInstanceMutex() {
    std::wstring name = ui::LoadResourceString(IDS_MUTEX_NAME);
    if (name.empty()) name = L"VRA Thin Client";
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    // CreateMutexW still returns a handle when the mutex already exists, so that extra handle is
    // closed and only the first instance keeps one.
    if (mutex && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return nullptr;
    }
    return mutex;
}

bool RestartSelf() {
    wchar_t path[2048] = {};
    DWORD length = ::GetModuleFileNameW(nullptr, path, 2048);
    // A length of 2048 means the path was cut off, so no truncated path is started.
    if (length == 0 || length >= 2048) return false;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.lpVerb = L"open";
    info.lpFile = path;
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info) != FALSE;
}

namespace {

void StartupError(const wchar_t* text) { ::MessageBoxW(nullptr, text, L"error", MB_ICONERROR | MB_OK); }

}  // namespace

int Run() {
    auto loop = std::make_unique<ui::MessageLoop>();
    ui::Module::AddMessageLoop(loop.get());

    auto mainWindow = std::make_unique<MainWindow>();
    auto updateDlg = std::make_unique<UpdateDlg>();
    int result = 1;
    if (!mainWindow->Create(::GetModuleHandleW(nullptr), IDD_MAIN, nullptr)) {
        if (!mainWindow->InitFailureShown()) StartupError(L"Main dialog creation failed!\n");
    } else {
        updateDlg->SetOwner(mainWindow.get());
        if (!updateDlg->Create(::GetModuleHandleW(nullptr), IDD_UPDATE, mainWindow->Handle())) {
            StartupError(L"Update dialog creation failed!\n");
        } else {
            result = loop->Run();
        }
    }

    ui::Module::RemoveMessageLoop();
    lang::DeleteLanguage();
    updateDlg.reset();
    mainWindow.reset();
    loop.reset();
    return result;
}
