#pragma once
#include <windows.h>

#include <string>

namespace ui {

// A string of the program's string table; empty when it is missing.
inline std::wstring LoadResourceString(UINT id) {
    const wchar_t* text = nullptr;
    int length = ::LoadStringW(::GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text ? std::wstring(text, length) : std::wstring();
}

}  // namespace ui
