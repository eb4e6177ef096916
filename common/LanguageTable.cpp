/*
 * Parses a UTF-16 text resource of "[section]" headers and "key=value" lines into named tables and
 * selects the one named by the language. LoadTexts checks and copies the bytes, Parse fills the
 * sections, and GetText looks in the selected table, falling back to the key. The selection points
 * into sections, so Clear drops both together, and only after Clear can a manager load again.
 */
#include "common/LanguageTable.h"

#include <cstring>
#include <vector>

namespace lang {

namespace {

bool IsLineSpace(Char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; }
bool IsValueTrim(Char c) { return c == '"' || c == ' '; }

template <typename Pred>
Text Trim(const Text& s, Pred pred) {
    size_t begin = 0, end = s.size();
    while (begin < end && pred(s[begin])) ++begin;
    while (end > begin && pred(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

}  // namespace

// Only these exact identifiers pick a Chinese section; every other value, a different sort part
// included, gives "english".
const char* LanguageForLocale(uint32_t localeId) {
    switch (localeId) {
    case 0x0404:
    case 0x0C04:
        return "t_chinese";
    case 0x0804:
    case 0x1004:
        return "s_chinese";
    default:
        return "english";
    }
}

TextManager::TextManager(DebugSink debug) : debug(std::move(debug)) {}

TextManager::~TextManager() { Clear(); }

void TextManager::Debug(const char* line) const {
    if (debug) debug(line);
}

bool TextManager::LoadTexts(const void* data, size_t size, const Text& language) {
    // Once a load has run, even one that found no matching section, later calls return true
    // without parsing.
    if (initialised) return true;
    if (!data || size == 0) {
        Debug("Load Language resource buffer error");
        return false;
    }
    if (size % 2 != 0) {
        Debug("Load Language resource size error, the text should be unicode.");
        return false;
    }
    if (size < 3) {
        Debug("Language resource size too small");
        return false;
    }
    // Resource data need not be aligned for the text's units: copy it out.
    std::vector<Char> units(size / 2);
    std::memcpy(units.data(), data, size);
    size_t length = 0;
    while (length < units.size() && units[length] != 0) ++length;  // a zero unit ends the text early
    // The length counts the units before the first zero; the first unit is skipped whatever its
    // value.
    if (length > 0) Parse(units.data() + 1, length - 1);           // the first unit is the byte-order mark

    initialised = true;
    // An empty or unparsable text leaves the manager initialised but returns false.
    if (sections.empty()) return false;
    auto found = sections.find(language);
    if (found == sections.end()) {
        Debug("Language texts parse error");
        selected = nullptr;
        return false;
    }
    selected = found->second.get();
    Debug("Plugin text init end");
    return true;
}

void TextManager::Parse(const Char* text, size_t length) {
    SectionTable* current = nullptr;
    std::unique_ptr<SectionTable> dropped;  // a repeated section's lines go nowhere
    size_t start = 0;
    // Using <= lets a last line with no newline be read: "a\nb" (length 3) gives "a", then "b"
    // from start 2, and stops at start 4.
    while (start <= length) {
        size_t end = start;
        while (end < length && text[end] != '\n') ++end;
        // Trimming removes the '\r' of CRLF line ends as well.
        Text line = Trim(Text(text + start, end - start), IsLineSpace);
        start = end + 1;
        if (line.empty()) continue;

        if (line[0] == '[') {
            // All leading '[' and trailing ']' go: "[[x]]" names section "x", and "[" names the
            // empty section.
            size_t b = line.find_first_not_of('[');
            Text name = b == Text::npos ? Text() : line.substr(b);
            while (!name.empty() && name.back() == ']') name.pop_back();
            auto table = std::make_unique<SectionTable>();
            current = table.get();
            // A repeated section's table is kept only in dropped, so its lines fill a table that
            // is thrown away.
            if (sections.count(name)) {
                dropped = std::move(table);
            } else {
                sections.emplace(name, std::move(table));
            }
            continue;
        }

        size_t eq = line.find('=');
        // The key is not trimmed: "key = v" stores key "key " with value "v". A line ending in
        // "=", after trimming, is skipped.
        if (eq == Text::npos || eq == 0 || eq == line.size() - 1) continue;
        // Pairs before the first header belong to no section and are ignored.
        if (!current) continue;
        Text key = line.substr(0, eq);
        Text value = Trim(line.substr(eq + 1), IsValueTrim);
        current->emplace(std::move(key), std::move(value));  // the first occurrence wins
    }
}

Text TextManager::GetText(const Text& key) const {
    if (selected) {
        auto found = selected->find(key);
        if (found != selected->end()) return found->second;
    }
    return key;
}

// Does nothing before a load; afterwards it resets initialised so LoadTexts can run again.
void TextManager::Clear() {
    if (!initialised) return;
    sections.clear();
    selected = nullptr;
    Debug("Plugin text destroyed");
    initialised = false;
}

}  // namespace lang
