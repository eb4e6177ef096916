#pragma once
// One process that holds a plug-in file, as the process check reports it.
#include <cstdint>
#include <string>

struct ProcessInfo {
    uint32_t pid = 0;
    uint32_t parentPid = 0;
    std::wstring exeName;
    std::wstring imagePath;
    std::wstring parentName;
    std::wstring parentPath;

    bool operator==(const ProcessInfo& other) const {
        return pid == other.pid && parentPid == other.parentPid && exeName == other.exeName &&
               imagePath == other.imagePath && parentName == other.parentName && parentPath == other.parentPath;
    }
    bool operator!=(const ProcessInfo& other) const { return !(*this == other); }
};
