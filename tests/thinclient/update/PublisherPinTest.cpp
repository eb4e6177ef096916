/*
 * Checks ParsePublisherPins, which turns a comma-separated list of 64-digit hexadecimal
 * thumbprints into 32-byte values, trims blanks and tabs around each entry and accepts either
 * case.
 */
#include "thinclient/update/PublisherPin.h"

#include <gtest/gtest.h>

namespace {

const std::u16string kLower = u"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const std::u16string kUpper = u"FFEEDDCCBBAA99887766554433221100FFEEDDCCBBAA99887766554433221100";

}  // namespace

TEST(PublisherPin, ReadsThumbprintsInEitherCaseSeparatedByCommas) {
    std::vector<Thumbprint> pins;
    ASSERT_TRUE(ParsePublisherPins(u" " + kLower + u" ,\t" + kUpper, pins));
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[0][0], 0x00);
    // Digits 20 and 21 of kLower are aa, which makes up byte 10.
    EXPECT_EQ(pins[0][10], 0xAA);
    EXPECT_EQ(pins[0][31], 0xFF);
    EXPECT_EQ(pins[1][0], 0xFF);
    EXPECT_EQ(pins[1][31], 0x00);

    // An empty setting is valid and yields no pins.
    ASSERT_TRUE(ParsePublisherPins(u"", pins));
    EXPECT_TRUE(pins.empty());
}

TEST(PublisherPin, RefusesTheWholeSettingForOneBadEntry) {
    const std::u16string bad[] = {
        kLower.substr(1),                  // one digit short
        kLower + u"0",                     // one digit long
        kLower.substr(0, 63) + u"g",       // not hexadecimal
        kLower + u"," + kUpper + u",",     // empty entry
        u"AA:BB:" + kLower.substr(6),      // separators inside
        kLower + u";" + kUpper,            // another separator
    };
    for (const auto& setting : bad) {
        // The list starts with one entry, so the test shows that a refusal also empties it.
        std::vector<Thumbprint> pins(1);
        EXPECT_FALSE(ParsePublisherPins(setting, pins));
        EXPECT_TRUE(pins.empty());
    }
}
