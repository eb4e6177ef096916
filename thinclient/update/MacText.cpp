/*
 * Turns each address into hexadecimal text, sorts the texts so that the order of the adapters does
 * not change the result, and concatenates them.
 */
#include "thinclient/update/MacText.h"

#include <algorithm>

std::string JoinMacText(const std::vector<HardwareAddress>& addresses) {
    static const char digits[] = "0123456789ABCDEF";
    std::vector<std::string> texts;
    texts.reserve(addresses.size());
    for (const HardwareAddress& address : addresses) {
        std::string text;
        for (unsigned char byte : address) {
            // The high nibble comes first, so the byte 0x3A gives "3A". Addresses ending in 01 and
            // 00 sort with the 00 text first.
            text += digits[byte >> 4];
            text += digits[byte & 0x0F];
        }
        texts.push_back(std::move(text));
    }
    std::sort(texts.begin(), texts.end());
    std::string joined;
    for (const std::string& text : texts) joined += text;
    return joined;
}
