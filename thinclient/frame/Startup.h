#pragma once
#include <windows.h>

// Set by the quit question in game mode when the restart switch is armed; read after shutdown.
extern bool restartOnExit;

// The instance mutex, or nullptr when another client already holds it (which is no failure).
HANDLE CreateInstanceMutex();
// Starts the program's own executable again; nothing waits for it.
bool RestartSelf();
// One run of the user-interface thread: the main window, the update dialog and the message loop.
int Run();
