#pragma once
#include <string>

// The machine's MAC text from the adapter list; false when there is none (no adapter, or more
// than the 64 the list buffer holds).
bool GetMacText(std::string& macText);
