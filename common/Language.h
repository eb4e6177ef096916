#pragma once
// The program's language table: one process-wide TextManager built from the program's
// own LAN_TEXT resource.
#include <windows.h>

#include <string>

#include "common/LanguageTable.h"

namespace lang {

// Chooses the language from the thread locale, creates and publishes the process-wide
// instance, then loads the IDR_LAN_TEXT resource of the program into it.
bool InitLanguage();
// Loads a LAN_TEXT resource of a module into a manager.
bool LoadTexts(TextManager& manager, HMODULE module, const wchar_t* language, const wchar_t* resourceName,
               const wchar_t* resourceType);
// Deletes the process-wide instance, if any.
void DeleteLanguage();
TextManager* Instance();

// The text of key in the chosen language; the key itself when there is no table or no such key.
std::wstring GetText(const wchar_t* key);

}  // namespace lang
