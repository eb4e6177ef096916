#pragma once
#include "thinclient/update/UpdateContext.h"

// One update run with the system's transfers, files, plug-in control and installer.
bool RunUpdateCheck(UpdateContext& context);
