/*
 * Reads and writes the FILE_INFO directory text. Appending "a.dll" with 1234 and then "b.dll" with
 * 5 gives "a.dll:1234|b.dll:5|", which splits back into three parts, the last one empty, each of
 * the others read by ReadDirectoryEntry.
 */
#include "installer/PackageDirectory.h"

std::vector<std::wstring> SplitPackageDirectory(const std::wstring& text) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find(L'|', start);
        if (bar == std::wstring::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

bool ReadDirectoryEntry(const std::wstring& part, std::wstring& name, uint32_t& size) {
    size_t colon = part.find(L':');
    // A second ":" rejects the part, so a name can never hold one.
    if (colon == std::wstring::npos || part.find(L':', colon + 1) != std::wstring::npos) return false;
    if (colon + 1 == part.size()) return false;
    uint64_t value = 0;
    // Digits stop at the first non-digit: "x:12ab" gives 12, and "x:ab" gives 0.
    for (size_t i = colon + 1; i < part.size() && part[i] >= L'0' && part[i] <= L'9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(part[i] - L'0');
        // Checked after every digit, so the 64-bit value itself never overflows.
        if (value > UINT32_MAX) return false;
    }
    name = part.substr(0, colon);
    size = static_cast<uint32_t>(value);
    return true;
}

// By hand: the wide printf family would pull a formatter several times this program's own size.
void AppendDirectoryEntry(std::wstring& text, const std::wstring& name, uint32_t size) {
    // Ten places hold 4294967295, the largest size, and the do-while still writes "0" for a size
    // of 0.
    wchar_t digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + size % 10);
        size /= 10;
    } while (size);
    text += name;
    text += L':';
    while (count) text += digits[--count];
    text += L'|';
}

bool IsPlainFileName(const std::wstring& name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    return name.find_first_of(L"\\/:|") == std::wstring::npos;
}
