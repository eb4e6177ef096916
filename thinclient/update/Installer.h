#pragma once
#include "thinclient/update/UpdateContext.h"

// Whether the current user's token is in the local Administrators group; false when the
// membership cannot be tested.
bool IsUserAdmin();
// Starts the downloaded installer with "/S" (elevated where the user is no administrator) and
// waits for it to end. Only an installer signed by a pinned publisher is started; a refused or
// failed start shows "run_installer_failed". A stop request ends the wait, not the installer.
bool RunInstaller(UpdateContext& context);
