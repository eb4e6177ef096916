/*
 * Reads and writes whole files through KernelHandle, so each handle closes on every return path.
 * Reads and writes loop, because one ReadFile or WriteFile call may move fewer bytes than asked.
 */
#include "installer/FileData.h"

#include <windows.h>

#include "ui/Handles.h"

namespace {

ui::KernelHandle OpenForReading(const std::wstring& path) {
    return ui::KernelHandle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

uint32_t FileLength(const std::wstring& path) {
    ui::KernelHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    // An unopenable file and a failed size query give 0, the same as an empty file.
    if (!file || !::GetFileSizeEx(file.Get(), &size)) return 0;
    // Anything above 4 GiB minus one is reported as 0 rather than truncated.
    if (size.QuadPart > static_cast<LONGLONG>(UINT32_MAX)) return 0;
    return static_cast<uint32_t>(size.QuadPart);
}

bool ReadFileStart(const std::wstring& path, uint32_t size, Bytes& data) {
    ui::KernelHandle file = OpenForReading(path);
    if (!file) return false;
    data.resize(size);
    DWORD total = 0;
    while (total < size) {
        DWORD got = 0;
        // got == 0 means the file ended before size bytes, so a shorter file fails with data
        // already resized and partly filled.
        if (!::ReadFile(file.Get(), data.data() + total, size - total, &got, nullptr) || got == 0) return false;
        total += got;
    }
    return true;
}

bool WriteWholeFile(const std::wstring& path, const uint8_t* data, size_t size) {
    ui::KernelHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    size_t total = 0;
    while (total < size) {
        // Chunks are capped at 1 GiB so each count fits a DWORD: 3 GiB goes out in three calls.
        DWORD chunk = static_cast<DWORD>(size - total > (1u << 30) ? (1u << 30) : size - total);
        DWORD written = 0;
        if (!::WriteFile(file.Get(), data + total, chunk, &written, nullptr) || written == 0) return false;
        total += written;
    }
    // A full disk may only show when the last buffers go out.
    return ::FlushFileBuffers(file.Get()) != FALSE;
}
