#include "common/Language.h"

namespace lang {

namespace {
TextManager* instance = nullptr;

void DebugToDebugger(const char* line) { ::OutputDebugStringA(line); }
}  // namespace

TextManager* Instance() { return instance; }

bool LoadTexts(TextManager& manager, HMODULE module, const wchar_t* language, const wchar_t* resourceName,
               const wchar_t* resourceType) {
    if (manager.Initialised()) return true;
    const void* data = nullptr;
    DWORD size = 0;
    if (HRSRC found = ::FindResourceW(module, resourceName, resourceType)) {
        size = ::SizeofResource(module, found);
        if (HGLOBAL loaded = ::LoadResource(module, found)) data = ::LockResource(loaded);
    }
    return manager.LoadTexts(data, data ? size : 0, FromWide(language));
}

bool InitLanguage() {
    const char16_t* language = LanguageForLocale(::GetThreadLocale());
    delete instance;
    instance = new TextManager(DebugToDebugger);
    return LoadTexts(*instance, ::GetModuleHandleW(nullptr), reinterpret_cast<const wchar_t*>(language),
                     L"IDR_LAN_TEXT", L"LAN_TEXT");
}

void DeleteLanguage() {
    delete instance;
    instance = nullptr;
}

std::wstring GetText(const wchar_t* key) {
    if (!instance) return key;
    return ToWide(instance->GetText(FromWide(key)));
}

}  // namespace lang
