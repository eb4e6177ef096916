/*
 * Starts a downloaded installer only after the file has been opened with read sharing only and its
 * signature has been checked against the configured publisher pins. It then launches the installer
 * through ShellExecuteEx and waits for either the process or the run's stop event. A refused check
 * or a failed start shows a warning through the context's dialog when one is set.
 */
#include "thinclient/update/Installer.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "thinclient/update/AnsiText.h"
#include "thinclient/update/ClientConfig.h"
#include "thinclient/update/InstallerTrust.h"
#include "ui/Handles.h"

bool IsUserAdmin() {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    // Builds the SID of the built-in Administrators group, against which the calling thread's
    // token is tested.
    if (!::AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0,
                                    0, 0, 0, &administrators))
        return false;
    BOOL member = FALSE;
    // A failed check counts as not being a member.
    if (!::CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
    ::FreeSid(administrators);
    return member != FALSE;
}

namespace {

// Vista and later ask for elevation themselves; the version is unknown on failure.
bool NeedsElevationNotice() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExW(&version)) return false;
#pragma GCC diagnostic pop
    // On Windows 6 and later, a user outside Administrators gets the notice and the "runas" verb;
    // administrators and older systems use "open".
    return version.dwMajorVersion >= 6 && !IsUserAdmin();
}

std::vector<Thumbprint> PinnedPublishers(bool& usable) {
    std::vector<Thumbprint> pins;
    const ClientConfig* config = TheClientConfig();
    // A missing record reads as an empty setting, which parses as no pins and usable.
    usable = ParsePublisherPins(config ? config->publisher : std::u16string(), pins);
    return pins;
}

bool Refuse(UpdateContext& context) {
    if (context.dialog) context.dialog->ShowMessage("run_installer_failed", MessageIcon::Warning);
    return false;
}

}  // namespace

bool RunInstaller(UpdateContext& context) {
    std::wstring path = FromAnsi(context.installer_path);
    // Held without write or delete sharing from the check until the process has started, so
    // the file that runs is the file that was checked.
    ui::KernelHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    bool pinsUsable = false;
    std::vector<Thumbprint> pins = PinnedPublishers(pinsUsable);
    // The installer is refused when the file cannot be opened, the publisher setting is malformed,
    // or the signature or signer does not match.
    if (!file || !pinsUsable || !IsTrustedInstaller(path, pins)) return Refuse(context);

    const char* verb = "open";
    if (NeedsElevationNotice()) {
        if (context.dialog) context.dialog->ShowMessage("installer_notice", MessageIcon::Information);
        verb = "runas";
    }
    // This is the last check before the launch, so a stop requested by now starts nothing.
    if (context.StopRequested()) return false;

    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof(info);
    // SEE_MASK_NOCLOSEPROCESS returns the process handle that the wait below needs.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = verb;
    info.lpFile = context.installer_path.c_str();
    info.lpParameters = "/S";
    info.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&info) || !info.hProcess) return Refuse(context);
    ui::KernelHandle process(info.hProcess);
    file.Reset();

    HANDLE waits[] = {process.Get(), static_cast<HANDLE>(context.stopEvent)};
    // Without a stop event, only the process is waited for. WAIT_OBJECT_0 means the installer
    // ended; a stop gives WAIT_OBJECT_0 + 1 and therefore false. The installer's exit code is not
    // read.
    DWORD count = waits[1] ? 2 : 1;
    DWORD result = ::WaitForMultipleObjects(count, waits, FALSE, INFINITE);
    return result == WAIT_OBJECT_0;
}
