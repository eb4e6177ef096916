/*
 * Runs one installer session: loads the language table, refuses to start while another instance
 * holds the named mutex, then creates the install dialog and runs the message loop until it ends.
 * The exit code is the loop's result, or 1 for any failure before the loop. The LanguageTable
 * guard and the handle wrapper release the language and the mutex on every return path.
 */
#include "installer/RunInstaller.h"

#include <windows.h>

#include "common/Language.h"
#include "installer/InstallDlg.h"
#include "ui/Handles.h"
#include "ui/MessageLoop.h"

namespace {

const wchar_t kInstanceMutex[] = L"{5453FA17-1900-47c1-BA3B-0CBD2B12BD54}";

struct LanguageTable {
    ~LanguageTable() { lang::DeleteLanguage(); }
};

}  // namespace

int RunInstaller(const wchar_t* commandLine) {
    LanguageTable languageTable;
    if (!lang::InitLanguage()) {
        ::MessageBoxW(nullptr, L"Failed to initialize language config", nullptr, MB_ICONINFORMATION | MB_OK);
        return 1;
    }

    // Checked after the language is loaded, so that the refusal speaks the user's language.
    HANDLE created = ::CreateMutexW(nullptr, FALSE, kInstanceMutex);
    // Read straight after CreateMutexW: an existing mutex still yields a handle, and only this
    // error tells the two cases apart.
    DWORD error = ::GetLastError();
    ui::KernelHandle instanceMutex(created);
    if (!instanceMutex || error == ERROR_ALREADY_EXISTS) {
        ::MessageBoxW(nullptr, lang::GetText(L"multi_instalce").c_str(), lang::GetText(L"title").c_str(),
                      MB_ICONINFORMATION | MB_OK);
        return 1;
    }

    ui::MessageLoop loop;
    ui::Module::AddMessageLoop(&loop);
    int exitCode = 1;
    {
        InstallDlg dialog(commandLine ? commandLine : L"");
        if (dialog.Create()) {
            exitCode = loop.Run();
        } else {
            ::MessageBoxW(nullptr, L"Create dialog failed", L"error", MB_ICONERROR | MB_OK);
        }
    }
    ui::Module::RemoveMessageLoop();
    return exitCode;
}
