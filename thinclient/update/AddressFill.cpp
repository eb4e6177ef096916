/*
 * Builds the filled address in one pass, with a flag so that only the first "%s" takes the MAC
 * text.
 */
#include "thinclient/update/AddressFill.h"

std::u16string FillMacText(const std::u16string& format, const std::u16string& macText) {
    std::u16string out;
    out.reserve(format.size() + macText.size());
    bool filled = false;
    for (size_t i = 0; i < format.size(); ++i) {
        // A lone trailing "%" has no next character and is copied as it is. For example, "a%s%s%%"
        // with "X" gives "aX%s%".
        if (format[i] == u'%' && i + 1 < format.size()) {
            char16_t next = format[i + 1];
            if (next == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (next == u's' && !filled) {
                out += macText;
                filled = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}
