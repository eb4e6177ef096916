/*
 * Clones the system dialog class "#32770" under another name, keeping its window procedure, so
 * windows of that class behave as dialogs.
 */
#include "thinclient/frame/MainWindowClass.h"

#include <windows.h>

bool RegisterMainWindowClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!::GetClassInfoExW(::GetModuleHandleW(nullptr), L"#32770", &wc)) return false;
    wc.cbSize = sizeof(wc);
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"{0433B7FA-EEDE-4a63-A2AC-BE6ED656E986}";
    return ::RegisterClassExW(&wc) != 0;
}
