#pragma once
#include <string>

// Whether the installed browser plug-in control answers exactly this version. A control that
// is missing or does not answer counts as not current.
bool IsPluginCurrent(const std::string& pluginVersion);
