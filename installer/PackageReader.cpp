#include "installer/PackageReader.h"

#include <memory>
#include <new>

#include "installer/FileData.h"
#include "installer/PackageDirectory.h"
#include "installer/PayloadCodec.h"

namespace {

// The bytes of an RCDATA resource, read in place; null when missing or empty.
const uint8_t* FindPayloadResource(HMODULE module, const wchar_t* name, DWORD& length) {
    HRSRC found = ::FindResourceW(module, name, RT_RCDATA);
    if (!found) return nullptr;
    length = ::SizeofResource(module, found);
    HGLOBAL loaded = length ? ::LoadResource(module, found) : nullptr;
    return loaded ? static_cast<const uint8_t*>(::LockResource(loaded)) : nullptr;
}

}  // namespace

bool ReadPackageDirectory(std::vector<std::wstring>& parts, HMODULE module) {
    DWORD length = 0;
    const uint8_t* data = FindPayloadResource(module, L"FILE_INFO", length);
    if (!data) return false;
    // The text ends at its NUL, or at the resource's end should the NUL be missing.
    const wchar_t* text = reinterpret_cast<const wchar_t*>(data);
    size_t units = length / sizeof(wchar_t), count = 0;
    while (count < units && text[count]) ++count;
    parts = SplitPackageDirectory(std::wstring(text, count));
    return true;
}

bool ExtractPayloadFile(const std::wstring& directory, const std::wstring& name, uint32_t size, HMODULE module) {
    if (size == 0 || !IsPlainFileName(name)) return false;
    DWORD length = 0;
    const uint8_t* resource = FindPayloadResource(module, name.c_str(), length);
    if (!resource) return false;
    // Left uninitialised: the decoder fills every byte or fails.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size]);
    if (!data || !DecodePayload(name, resource, length, data.get(), size)) return false;
    return WriteWholeFile(directory + name, data.get(), size);
}
