/*
 * Each conversion measures the output with a first call and fills it with a second. The char16_t
 * and wchar_t pair copies unit by unit, which leaves the text unchanged where wchar_t is 16 bits,
 * as on Windows.
 */
#pragma once
// Conversions between UTF-16 and the 8-bit text of the thread's ANSI code page, in which the
// run keeps addresses and temporary paths.
#include <windows.h>

#include <string>

inline std::string ToAnsi(const std::wstring& text) {
    if (text.empty()) return {};
    // The first call, with no buffer, returns the number of bytes needed.
    int size = ::WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                     nullptr, nullptr);
    // A size of 0 means the conversion failed, and the empty text is returned.
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                              nullptr, nullptr);
    return out;
}

inline std::wstring FromAnsi(const std::string& text) {
    if (text.empty()) return {};
    int size = ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(size > 0 ? size : 0, L'\0');
    if (size > 0)
        ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

// This is a plain element copy: each UTF-16 unit becomes one wchar_t and nothing is converted.
inline std::wstring FromUtf16(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string ToUtf16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }
