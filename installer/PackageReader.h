#pragma once
// Reads the payload package out of a program's resources: the running program's unless a
// module is given (a file loaded as data, say).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The parts of FILE_INFO split at "|"; false when the directory resource is missing or empty.
bool ReadPackageDirectory(std::vector<std::wstring>& parts, HMODULE module = nullptr);

// Decodes the payload resource called name into directory + name (directory ends with "\").
// Refuses names that are not bare file names, and writes nothing then.
bool ExtractPayloadFile(const std::wstring& directory, const std::wstring& name, uint32_t size,
                        HMODULE module = nullptr);
