/*
 * Folder helpers for the run's temporary folder, all on 8-bit ANSI paths: a name from a new UUID,
 * the user's temporary path, parent folders, creating a chain of folders and deleting a tree.
 * Creation walks the path prefix by prefix; deletion recurses folder by folder and removes each
 * folder once it is empty.
 */
#include "thinclient/update/LocalFiles.h"

#include <windows.h>
#include <rpc.h>
#include <shlwapi.h>

#include <cstring>

#include "ui/Handles.h"

std::string MakeUuidText() {
    UUID uuid{};
    if (::UuidCreate(&uuid) != RPC_S_OK) return {};
    RPC_CSTR text = nullptr;
    // The RPC string is freed only after it has been copied.
    if (::UuidToStringA(&uuid, &text) != RPC_S_OK || !text) return {};
    std::string out(reinterpret_cast<const char*>(text));
    ::RpcStringFreeA(&text);
    return out;
}

std::string GetTempFolder() {
    char buffer[1024] = {};
    DWORD length = ::GetTempPathA(sizeof buffer, buffer);
    // A length at or above the buffer size is the size needed, not a path, and it yields the empty
    // text.
    if (length == 0 || length >= sizeof buffer) return {};
    std::string folder(buffer, length);
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

std::string GetParentFolder(const std::string& path) {
    char buffer[1025] = {};
    // Paths longer than 1024 characters are cut, and the extra byte keeps a terminating zero.
    std::strncpy(buffer, path.c_str(), 1024);
    ::PathRemoveFileSpecA(buffer);
    return buffer;
}

namespace {

bool IsFolder(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

bool CreateFolderPath(const std::string& path) {
    if (path.empty()) return false;
    // A bare drive such as "C:" counts as already existing.
    if (IsFolder(path) || path.back() == ':') return true;
    for (size_t i = 1; i < path.size(); ++i) {
        // Each separator marks a parent to check, except the one that follows a drive letter. For
        // "C:\a\b", "C:\a" is checked or created, and then "C:\a\b" is created.
        if ((path[i] == '\\' || path[i] == '/') && path[i - 1] != ':') {
            std::string part = path.substr(0, i);
            if (!Exists(part) && !::CreateDirectoryA(part.c_str(), nullptr)) return false;
        }
    }
    return ::CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

bool DeleteFolderTree(const std::string& path) {
    WIN32_FIND_DATAA entry{};
    ui::FindHandle find(::FindFirstFileA((path + "\\*.*").c_str(), &entry));
    // A folder that cannot be listed, such as one that does not exist, counts as already gone.
    if (!find) return true;
    do {
        if (std::strcmp(entry.cFileName, ".") == 0 || std::strcmp(entry.cFileName, "..") == 0) continue;
        std::string child = path + "\\" + entry.cFileName;
        bool folder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        // A planted junction or symbolic link would lead the deletion outside the folder:
        // only the link itself goes.
        bool link = entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
        if (folder && !link) {
            if (!DeleteFolderTree(child)) return false;
        } else if (folder) {
            // Attributes are cleared first, because read-only entries cannot be deleted.
            if (!::SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL)) return false;
            if (!::RemoveDirectoryA(child.c_str())) return false;
        } else {
            if (!::SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL)) return false;
            if (!::DeleteFileA(child.c_str())) return false;
        }
    } while (::FindNextFileA(find.Get(), &entry));
    // The loop has to end because the listing ran out; any other error fails the deletion.
    if (::GetLastError() != ERROR_NO_MORE_FILES) return false;
    // The search handle is closed, so no open handle remains on the folder when it is removed.
    find.Reset();
    if (!::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL)) return false;
    return ::RemoveDirectoryA(path.c_str()) != FALSE;
}
