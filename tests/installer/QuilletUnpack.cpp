// Reads a packed installer the way its install mode does and writes the payload files into a
// folder, printing one JSON line for the directory and one per entry.
//
//   quillet_unpack PACKED_FILE OUT_FOLDER\     exit code 0 when every entry was extracted
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "installer/PackageDirectory.h"
#include "installer/PackageReader.h"

namespace {

std::string Utf8(const std::wstring& text) {
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], n, nullptr, nullptr);
    std::string escaped;
    for (char c : out) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    HMODULE module = ::LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return 2;
    std::vector<std::wstring> parts;
    if (!ReadPackageDirectory(parts, module)) return 1;
    std::wstring text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? L"|" : L"") + parts[i];
    std::printf("{\"directory\": \"%s\"}\n", Utf8(text).c_str());
    int failed = 0;
    for (const std::wstring& part : parts) {
        if (part.empty()) continue;
        std::wstring name;
        uint32_t size = 0;
        bool ok = ReadDirectoryEntry(part, name, size) && ExtractPayloadFile(argv[2], name, size, module);
        std::printf("{\"name\": \"%s\", \"size\": %u, \"ok\": %s}\n", Utf8(name).c_str(), size, ok ? "true" : "false");
        if (!ok) ++failed;
    }
    ::FreeLibrary(module);
    return failed ? 1 : 0;
}
