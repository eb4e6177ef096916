// The test suite's eyes and hands inside the Wine prefix: lists windows and message
// boxes with their texts, presses buttons and sends messages, printing one JSON object
// per line so the scenario scripts can read it.
//
//   wintool windows            every top-level window
//   wintool children HWND      the child windows of a window, with their control ids
//   wintool boxes              visible dialog-class windows with their static texts and buttons
//   wintool press HWND ID      clicks the control ID of the dialog HWND (posted, never blocks)
//   wintool send HWND MSG [WPARAM [LPARAM]]   SendMessageTimeout, prints the result
//   wintool post HWND MSG [WPARAM [LPARAM]]
//   wintool adapters           the hardware addresses GetAdaptersInfo lists
//   wintool mutex NAME         whether a named mutex exists
//   wintool setres EXE TYPE NAME FILE   replaces a resource (language 1033) of a program file
#include <windows.h>
#include <iphlpapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Sizes the output with a first call that passes no buffer, then converts into a string of exactly
// that many bytes. No terminator is counted because an explicit length is passed.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string Json(const std::wstring& text) {
    std::string out = "\"";
    for (unsigned char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::wstring WindowText(HWND hwnd) {
    // Texts longer than 4095 characters are cut, because the buffer keeps room for the terminator.
    wchar_t buf[4096] = {};
    ::GetWindowTextW(hwnd, buf, 4096);
    return buf;
}

std::wstring ClassName(HWND hwnd) {
    wchar_t buf[256] = {};
    ::GetClassNameW(hwnd, buf, 256);
    return buf;
}

// Handles print as unsigned decimal, which ParseHwnd reads back.
unsigned long long Id(HWND hwnd) { return reinterpret_cast<unsigned long long>(hwnd); }

void PrintWindow(HWND hwnd) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    // Prints one line per window; owner is 0 for a window without one.
    std::printf("{\"hwnd\": %llu, \"pid\": %lu, \"class\": %s, \"title\": %s, \"visible\": %s, \"enabled\": %s, "
                "\"style\": %lu, \"exstyle\": %lu, \"owner\": %llu, \"rect\": [%ld, %ld, %ld, %ld]}\n",
                Id(hwnd), pid, Json(ClassName(hwnd)).c_str(), Json(WindowText(hwnd)).c_str(),
                ::IsWindowVisible(hwnd) ? "true" : "false", ::IsWindowEnabled(hwnd) ? "true" : "false",
                static_cast<unsigned long>(::GetWindowLongW(hwnd, GWL_STYLE)),
                static_cast<unsigned long>(::GetWindowLongW(hwnd, GWL_EXSTYLE)), Id(::GetWindow(hwnd, GW_OWNER)),
                r.left, r.top, r.right, r.bottom);
}

// Returning TRUE keeps EnumWindows going through every top-level window.
BOOL CALLBACK ListWindow(HWND hwnd, LPARAM) {
    PrintWindow(hwnd);
    return TRUE;
}

// EnumChildWindows also reaches children of children, so nested controls are listed too.
BOOL CALLBACK ListChildWindow(HWND hwnd, LPARAM) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    std::printf("{\"hwnd\": %llu, \"id\": %d, \"class\": %s, \"visible\": %s, \"rect\": [%ld, %ld, %ld, %ld]}\n",
                Id(hwnd), ::GetDlgCtrlID(hwnd), Json(ClassName(hwnd)).c_str(),
                ::IsWindowVisible(hwnd) ? "true" : "false", r.left, r.top, r.right, r.bottom);
    return TRUE;
}

struct BoxChildren {
    std::vector<std::wstring> texts;
    std::vector<std::pair<int, std::wstring>> buttons;
};

// Collects non-empty Static texts and every Button with its control id, comparing class names
// without regard to case; other controls are ignored.
BOOL CALLBACK ListChild(HWND child, LPARAM param) {
    auto* box = reinterpret_cast<BoxChildren*>(param);
    std::wstring cls = ClassName(child);
    if (_wcsicmp(cls.c_str(), L"Static") == 0) {
        std::wstring text = WindowText(child);
        if (!text.empty()) box->texts.push_back(text);
    } else if (_wcsicmp(cls.c_str(), L"Button") == 0) {
        box->buttons.emplace_back(::GetDlgCtrlID(child), WindowText(child));
    }
    return TRUE;
}

BOOL CALLBACK ListBox(HWND hwnd, LPARAM) {
    // Reports only visible windows of the standard dialog class #32770, which message boxes use.
    if (!::IsWindowVisible(hwnd) || ClassName(hwnd) != L"#32770") return TRUE;
    BoxChildren box;
    ::EnumChildWindows(hwnd, ListChild, reinterpret_cast<LPARAM>(&box));
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    std::string texts, buttons;
    // Joins the items with a comma and a blank so they fit inside the JSON arrays printed below.
    for (auto& t : box.texts) texts += (texts.empty() ? "" : ", ") + Json(t);
    for (auto& b : box.buttons)
        buttons += (buttons.empty() ? "" : ", ") + std::string("[") + std::to_string(b.first) + ", " + Json(b.second) + "]";
    std::printf("{\"hwnd\": %llu, \"pid\": %lu, \"caption\": %s, \"texts\": [%s], \"buttons\": [%s], \"owner\": %llu}\n",
                Id(hwnd), pid, Json(WindowText(hwnd)).c_str(), texts.c_str(), buttons.c_str(),
                Id(::GetWindow(hwnd, GW_OWNER)));
    return TRUE;
}

// Base 0 accepts decimal as printed here, hexadecimal with a 0x prefix, or octal with a leading 0;
// text that is not a number gives 0.
HWND ParseHwnd(const wchar_t* text) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(_wcstoui64(text, nullptr, 0))); }
UINT_PTR ParseNumber(const wchar_t* text) { return static_cast<UINT_PTR>(_wcstoui64(text, nullptr, 0)); }

int Adapters() {
    // The first call only reports the buffer size needed. The buffer gets at least one byte, so
    // data() is usable even when the size stays 0.
    ULONG size = 0;
    ::GetAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer(size ? size : 1);
    auto* info = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    // If the listing fails, nothing is printed and the exit code is still 0.
    if (::GetAdaptersInfo(info, &size) != ERROR_SUCCESS) return 0;
    for (auto* a = info; a; a = a->Next) {
        std::printf("{\"address\": \"");
        // Each byte is printed as two upper-case hexadecimal digits, for AddressLength bytes.
        for (UINT i = 0; i < a->AddressLength; ++i) std::printf("%02X", a->Address[i]);
        std::printf("\"}\n");
    }
    return 0;
}

int MutexExists(const wchar_t* name) {
    // A null handle, whatever the reason, is reported as not existing; a handle that is found is
    // closed at once.
    HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, name);
    std::printf("{\"exists\": %s}\n", mutex ? "true" : "false");
    if (mutex) ::CloseHandle(mutex);
    return 0;
}

int SetResource(const wchar_t* exe, const wchar_t* type, const wchar_t* name, const wchar_t* file) {
    HANDLE in = ::CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE) return 1;
    DWORD size = ::GetFileSize(in, nullptr), read = 0;
    // One spare byte keeps the buffer non-empty for a zero-length file, which is then passed as
    // null with size 0.
    std::vector<char> data(size + 1);
    BOOL ok = ::ReadFile(in, data.data(), size, &read, nullptr);
    ::CloseHandle(in);
    if (!ok || read != size) return 1;
    HANDLE update = ::BeginUpdateResourceW(exe, FALSE);
    if (!update) return 1;
    if (!::UpdateResourceW(update, type, name, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), size ? data.data() : nullptr,
                           size)) {
        ::EndUpdateResourceW(update, TRUE);
        return 1;
    }
    return ::EndUpdateResourceW(update, FALSE) ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Exit code 2 means an unknown command or a wrong argument count, 1 a failed action, and 0
    // success.
    if (argc < 2) return 2;
    std::wstring command = argv[1];
    if (command == L"windows") {
        ::EnumWindows(ListWindow, 0);
    } else if (command == L"children" && argc == 3) {
        ::EnumChildWindows(ParseHwnd(argv[2]), ListChildWindow, 0);
    } else if (command == L"boxes") {
        ::EnumWindows(ListBox, 0);
    } else if (command == L"press" && argc == 4) {
        HWND box = ParseHwnd(argv[2]);
        int id = static_cast<int>(ParseNumber(argv[3]));
        HWND button = ::GetDlgItem(box, id);
        // The button handle only fills lParam, and a missing control gives null there; only a box
        // that is not a window makes the command fail.
        if (!::IsWindow(box)) return 1;
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    } else if ((command == L"send" || command == L"post") && argc >= 4) {
        HWND hwnd = ParseHwnd(argv[2]);
        UINT msg = static_cast<UINT>(ParseNumber(argv[3]));
        WPARAM w = argc > 4 ? ParseNumber(argv[4]) : 0;
        // WPARAM and LPARAM default to 0 when they are left out.
        LPARAM l = argc > 5 ? static_cast<LPARAM>(ParseNumber(argv[5])) : 0;
        if (command == L"post") return ::PostMessageW(hwnd, msg, w, l) ? 0 : 1;
        DWORD_PTR result = 0;
        // Waits at most 5000 ms and gives up early if the receiving thread hangs; a timeout or
        // failure exits with 1 and prints nothing.
        if (!::SendMessageTimeoutW(hwnd, msg, w, l, SMTO_ABORTIFHUNG, 5000, &result)) return 1;
        std::printf("{\"result\": %llu}\n", static_cast<unsigned long long>(result));
    } else if (command == L"adapters") {
        return Adapters();
    } else if (command == L"mutex" && argc == 3) {
        return MutexExists(argv[2]);
    } else if (command == L"setres" && argc == 6) {
        return SetResource(argv[2], argv[3], argv[4], argv[5]);
    } else {
        return 2;
    }
    return 0;
}
