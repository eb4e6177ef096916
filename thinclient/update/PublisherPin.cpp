/*
 * Parses the comma-separated publisher setting into 32-byte thumbprints. Spaces and tabs around
 * each entry are trimmed, and the whole setting is rejected at the first bad entry.
 */
#include "thinclient/update/PublisherPin.h"

namespace {

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool ParseThumbprint(const std::u16string& text, Thumbprint& out) {
    // Exactly 64 digits are needed, two per byte with the high digit first, so a text starting
    // "0A" gives a first byte of 10.
    if (text.size() != out.size() * 2) return false;
    for (size_t i = 0; i < out.size(); ++i) {
        int high = HexValue(text[2 * i]), low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

}  // namespace

bool ParsePublisherPins(const std::u16string& setting, std::vector<Thumbprint>& pins) {
    pins.clear();
    size_t start = 0;
    // The "<=" makes the loop also visit the part after a final comma, so "A," yields an empty
    // last entry and fails.
    while (start <= setting.size()) {
        size_t end = setting.find(u',', start);
        if (end == std::u16string::npos) end = setting.size();
        size_t first = start, last = end;
        while (first < last && IsBlank(setting[first])) ++first;
        while (last > first && IsBlank(setting[last - 1])) --last;
        std::u16string entry = setting.substr(first, last - first);
        // Only a setting with no comma may be empty or all blanks, and then no pins are added.
        bool onlyEntry = start == 0 && end == setting.size();
        if (entry.empty()) {
            if (!onlyEntry) {
                // Pins already parsed are dropped, so a false result never leaves a partial list.
                pins.clear();
                return false;
            }
        } else {
            Thumbprint pin{};
            if (!ParseThumbprint(entry, pin)) {
                pins.clear();
                return false;
            }
            pins.push_back(pin);
        }
        start = end + 1;
    }
    return true;
}
