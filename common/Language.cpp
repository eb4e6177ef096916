/*
 * Keeps one process-wide TextManager, which InitLanguage replaces and DeleteLanguage frees, and
 * fills it from a text resource of a module. GetText gives back the key while no instance exists,
 * so lookups work before InitLanguage and after DeleteLanguage.
 */
#include "common/Language.h"

#include <cstring>

namespace lang {

namespace {
TextManager* instance = nullptr;

void DebugToDebugger(const char* line) { ::OutputDebugStringA(line); }
}  // namespace

TextManager* Instance() { return instance; }

bool LoadTexts(TextManager& manager, HMODULE module, const wchar_t* language, const wchar_t* resourceName,
               const wchar_t* resourceType) {
    // A manager that already loaded keeps its texts, and no resource is read again.
    if (manager.Initialised()) return true;
    const void* data = nullptr;
    DWORD size = 0;
    if (HRSRC found = ::FindResourceW(module, resourceName, resourceType)) {
        size = ::SizeofResource(module, found);
        if (HGLOBAL loaded = ::LoadResource(module, found)) data = ::LockResource(loaded);
    }
    // When the resource cannot be loaded or locked, data stays null and size is passed as 0, so
    // the manager reports a buffer error.
    return manager.LoadTexts(data, data ? size : 0, language);
}

bool InitLanguage() {
    const char* name = LanguageForLocale(::GetThreadLocale());
    // Widens unit by unit, which holds because the section names are ASCII.
    std::wstring language(name, name + std::strlen(name));
    delete instance;
    instance = new TextManager(DebugToDebugger);
    return LoadTexts(*instance, ::GetModuleHandleW(nullptr), language.c_str(), L"IDR_LAN_TEXT", L"LAN_TEXT");
}

void DeleteLanguage() {
    delete instance;
    instance = nullptr;
}

std::wstring GetText(const wchar_t* key) {
    if (!instance) return key;
    return instance->GetText(key);
}

}  // namespace lang
