#pragma once
#include <windows.h>

// Posted to the installer dialog; lParam is always 0.
const UINT WM_INSTALL_PROGRESS = WM_USER + 300;  // wParam: percent
const UINT WM_INSTALL_STATUS = WM_USER + 301;    // wParam: status code
const UINT WM_PROCESS_LIST = WM_USER + 302;
const UINT WM_KILL_REQUEST = WM_USER + 303;
const UINT WM_KILL_FAILED = WM_USER + 304;
