#pragma once
// Pack mode: a copy of the running program with the given files compressed into its resources.
#include <cstdint>
#include <string>
#include <vector>

#include "installer/BasePatchNotifier.h"
#include "installer/PayloadCodec.h"

// Builds "<program>_PACKED" beside the running program from files named as typed (bare names
// of the current folder). False on any failure, including a stop request.
bool PackFiles(const std::vector<std::wstring>& files, BasePatchNotifier* notifier, const StopCheck& stop = nullptr);

// Adds file, encoded by its kind, as the RCDATA resource of that name; the stored length, 0 for failure.
uint32_t AddPayloadResource(const std::wstring& target, const std::wstring& file, const StopCheck& stop = nullptr);

// Writes the directory text, with its NUL, as the RCDATA resource FILE_INFO.
bool WritePackageDirectory(const std::wstring& target, const std::wstring& text);
