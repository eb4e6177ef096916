#pragma once
// Whole files in memory: the payload is small, and a file is read or written in one piece.
#include <cstdint>
#include <string>

#include "installer/PayloadCodec.h"

// The file's length; 0 also when it cannot be opened, or is too big to be a payload file.
uint32_t FileLength(const std::wstring& path);
// Exactly size bytes of the file's start; false when it is shorter.
bool ReadFileStart(const std::wstring& path, uint32_t size, Bytes& data);
// Creates or truncates the file; false unless every byte reached it.
bool WriteWholeFile(const std::wstring& path, const uint8_t* data, size_t size);
