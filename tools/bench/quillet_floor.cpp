// The smallest program Quillet's size is measured against: the C++ runtime with wide strings
// and vectors, the LZMA SDK's payload calls and the common controls, nothing of Quillet.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "Lzma86.h"
#include "LzmaLib.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    std::wstring text(commandLine);
    std::vector<unsigned char> in(text.begin(), text.end()), out(in.size() * 2 + 65536), back(in.size());
    size_t outSize = out.size(), propsSize = 5;
    unsigned char props[5];
    Lzma86_Encode(out.data(), &outSize, in.data(), in.size(), 5, 1 << 23, SZ_FILTER_YES);
    SizeT backSize = back.size(), inSize = outSize;
    Lzma86_Decode(back.data(), &backSize, out.data(), &inSize);
    outSize = out.size();
    LzmaCompress(out.data(), &outSize, in.data(), in.size(), props, &propsSize, 5, 1 << 24, 3, 0, 2, 32, 2);
    size_t backLen = back.size(), srcLen = outSize;
    LzmaUncompress(back.data(), &backLen, out.data(), &srcLen, props, propsSize);
    return ::MessageBoxW(nullptr, text.c_str(), L"floor", MB_OK) + static_cast<int>(backLen);
}
