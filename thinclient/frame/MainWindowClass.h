#pragma once

// Registers the main window's class: a copy of the system dialog class under the GUID name
// that template 129 names, so the main window is an ordinary dialog.
bool RegisterMainWindowClass();
