/*
 * Finds the configuration file beside the running program and reads its GENERAL keys into the
 * record through FillClientConfig, with GetPrivateProfileStringW as the reader.
 */
#include "thinclient/update/LoadClientConfig.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>

bool LoadClientConfig(ClientConfig& config) {
    wchar_t path[1024] = {};
    DWORD length = ::GetModuleFileNameW(nullptr, path, 1024);
    // A length of 1024 means the path was truncated, so it is refused rather than used.
    if (length == 0 || length >= 1024) return false;
    if (!::PathRemoveFileSpecW(path)) return false;
    std::wstring file = std::wstring(path) + L"\\wendlow.data";

    return FillClientConfig(config, [&](const char16_t* key) {
        wchar_t value[1024] = {};
        DWORD read = ::GetPrivateProfileStringW(L"GENERAL", reinterpret_cast<const wchar_t*>(key), L"", value, 1024,
                                                file.c_str());
        // A missing key gives the default "", so its length is 0 and the text is empty. Values are
        // read into 1024 characters, so at most 1023 come back.
        return std::u16string(reinterpret_cast<const char16_t*>(value), read);
    });
}
