#pragma once
// Where the build put the stand-ins (WENDLOW_TEST_FIXTURES, a Linux path), as Wine paths.
#include <windows.h>

#include <cstdlib>
#include <string>

inline std::wstring FixturePath(const std::wstring& name) {
    const char* folder = std::getenv("WENDLOW_TEST_FIXTURES");
    std::wstring path = L"Z:";
    for (const char* c = folder ? folder : ""; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path + L"\\" + name;
}

// Runs a program of the prefix and returns its exit code (-1 when it does not start).
inline int RunAndWait(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    ::WaitForSingleObject(process.hProcess, 30000);
    DWORD code = static_cast<DWORD>(-1);
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
