#pragma once
// The payload directory FILE_INFO: entries "name:size", each followed by "|".
#include <cstdint>
#include <string>
#include <vector>

// The parts between the "|" separators, empty ones included (the last one normally is).
std::vector<std::wstring> SplitPackageDirectory(const std::wstring& text);

// One non-empty part: exactly one ":" with something after it. The size is the number its
// leading digits form (0 when there are none, false when it overflows 32 bits).
bool ReadDirectoryEntry(const std::wstring& part, std::wstring& name, uint32_t& size);

void AppendDirectoryEntry(std::wstring& text, const std::wstring& name, uint32_t size);

// Payload names become paths inside the install folder: only a bare file name is safe there,
// and only one without ":" and "|" survives the directory grammar.
bool IsPlainFileName(const std::wstring& name);
