#include "installer/PackageWriter.h"

#include <windows.h>

#include "installer/FileData.h"
#include "installer/PackageDirectory.h"

namespace {

const WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

// The running program's full path, however long.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

// One begin/end pair per resource, so that every file that got in stays in after a failure.
bool UpdateOneResource(const std::wstring& target, const wchar_t* name, const void* data, DWORD size) {
    HANDLE update = ::BeginUpdateResourceW(target.c_str(), FALSE);
    if (!update) return false;
    BOOL updated = ::UpdateResourceW(update, RT_RCDATA, name, kNeutral, const_cast<void*>(data), size);
    BOOL ended = ::EndUpdateResourceW(update, FALSE);
    return updated && ended;
}

}  // namespace

uint32_t AddPayloadResource(const std::wstring& target, const std::wstring& file, const StopCheck& stop) {
    uint32_t size = FileLength(file);
    Bytes data;
    if (!ReadFileStart(file, size, data)) return 0;
    Bytes encoded;
    if (!EncodePayload(file, data.data(), data.size(), encoded, stop)) return 0;
    data = Bytes();  // one file's input and output are as much as pack mode holds at once
    DWORD stored = static_cast<DWORD>(encoded.size());
    return UpdateOneResource(target, file.c_str(), encoded.data(), stored) ? stored : 0;
}

bool WritePackageDirectory(const std::wstring& target, const std::wstring& text) {
    DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return UpdateOneResource(target, L"FILE_INFO", text.c_str(), bytes);
}

bool PackFiles(const std::vector<std::wstring>& files, BasePatchNotifier* notifier, const StopCheck& stop) {
    // An installer holding a name it could not install is no use: refuse before anything is made.
    for (const std::wstring& file : files) {
        if (!IsPlainFileName(file)) return false;
    }
    std::wstring program = ProgramPath();
    if (files.empty() || program.empty()) return false;
    std::wstring target = program + L"_PACKED";
    if (!::CopyFileW(program.c_str(), target.c_str(), FALSE)) return false;

    std::wstring directory;
    for (const std::wstring& file : files) {
        if (stop && stop()) return false;
        if (AddPayloadResource(target, file, stop) == 0) return false;
        uint32_t size = FileLength(file);
        if (size == 0) return false;
        AppendDirectoryEntry(directory, file, size);
    }
    if (!WritePackageDirectory(target, directory)) return false;
    if (notifier) notifier->OnProgress(100);
    return true;
}
