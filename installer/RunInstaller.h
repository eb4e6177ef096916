#pragma once

// Quillet from language choice to teardown; returns the process exit code: 0 success,
// 1 failure or refused start, 2 cancelled.
int RunInstaller(const wchar_t* commandLine);
