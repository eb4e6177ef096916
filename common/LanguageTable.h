#pragma once
// The language text table shared by both programs: the LAN_TEXT resource format, the
// choice of language from the thread locale and the lookup of texts by key.
// Platform-free: texts are UTF-16 in the platform's 16-bit character type.
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lang {

// wchar_t where it is 16 bits wide (Windows), so that the Windows side uses the texts as they
// are; char16_t elsewhere.
#if WCHAR_MAX == 0xFFFF
using Char = wchar_t;
#else
using Char = char16_t;
#endif
using Text = std::basic_string<Char>;
using SectionTable = std::map<Text, Text>;

// Language section name (ASCII) for a thread locale identifier (language and sort part together).
const char* LanguageForLocale(uint32_t localeId);

// Receives the diagnostic lines of loading; the Windows side sends them to the debugger.
using DebugSink = std::function<void(const char* line)>;

class TextManager {
public:
    explicit TextManager(DebugSink debug = nullptr);
    virtual ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    // Parses the resource bytes once; true when they parsed and hold the language's section.
    // A missing resource is passed as data == nullptr or size 0.
    bool LoadTexts(const void* data, size_t size, const Text& language);
    // The selected section's text for key, or key itself.
    Text GetText(const Text& key) const;
    void Clear();

    bool Initialised() const { return initialised; }
    bool HasSelection() const { return selected != nullptr; }
    const std::map<Text, std::unique_ptr<SectionTable>>& Sections() const { return sections; }

private:
    void Debug(const char* line) const;
    void Parse(const Char* text, size_t length);

    DebugSink debug;
    bool initialised = false;
    std::map<Text, std::unique_ptr<SectionTable>> sections;
    const SectionTable* selected = nullptr;
};

}  // namespace lang
