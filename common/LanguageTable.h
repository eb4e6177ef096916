#pragma once
// The language text table shared by both programs: the LAN_TEXT resource format, the
// choice of language from the thread locale and the lookup of texts by key.
// Platform-free: texts are UTF-16 (char16_t); the Windows side reads them as wchar_t.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lang {

using Text = std::u16string;
using SectionTable = std::map<Text, Text>;

// Language section for a thread locale identifier (language and sort part together).
const char16_t* LanguageForLocale(uint32_t localeId);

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
    void Parse(const char16_t* text, size_t length);

    DebugSink debug;
    bool initialised = false;
    std::map<Text, std::unique_ptr<SectionTable>> sections;
    const SectionTable* selected = nullptr;
};

}  // namespace lang
