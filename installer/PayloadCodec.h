#pragma once
// The two encodings of payload files. Executables carry x86 code, so they are compressed
// behind the x86 branch filter in the 14-byte Lzma86 frame; everything else is plain LZMA
// after its 5 property bytes, its size known only from the directory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;
// Asked now and then during long work; true makes the work give up.
using StopCheck = std::function<bool()>;

// The name's extension, ignoring ASCII case, is dll, exe, ocx, sfx or sys.
bool IsFilteredKind(const std::wstring& name);

// Level 5 with the library's defaults: 8 MiB dictionary and the x86 filter for the executable
// kind; 16 MiB dictionary, lc 3, lp 0, pb 2, 32 fast bytes, 2 threads for the rest.
bool EncodePayload(const std::wstring& name, const uint8_t* data, size_t size, Bytes& encoded,
                   const StopCheck& stop = nullptr);

// Exactly size bytes into out, or false. The executable kind must consume the whole resource;
// the other kind stops once size bytes are out.
bool DecodePayload(const std::wstring& name, const uint8_t* resource, size_t length, uint8_t* out, size_t size);
