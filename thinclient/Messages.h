#pragma once
// Window messages that cross windows of the thin client (and one another process may send).
#include <windows.h>

constexpr UINT WM_UPDATE_FAILED = WM_USER + 300;
constexpr UINT WM_UPDATE_DONE = WM_USER + 301;
constexpr UINT WM_CLIENT_PING = WM_USER + 203;
constexpr UINT WM_CLIENT_QUIT = WM_USER + 400;
