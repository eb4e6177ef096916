/*
 * Tests FillMacText: the first %s takes the MAC text, each %% becomes %, and a later %s, any other
 * % sequence or a trailing % stays as written.
 */
#include "thinclient/update/AddressFill.h"

#include <gtest/gtest.h>

TEST(AddressFill, FillsTheFirstPlaceAndHalvesDoublePercents) {
    struct Case {
        std::u16string format, want;
    } cases[] = {
        {u"http://p/notify?mac=%s", u"http://p/notify?mac=001A2B3C4D5E"},
        {u"http://p/notify", u"http://p/notify"},
        {u"http://p/a%%20b", u"http://p/a%20b"},
        {u"http://p/?k%3Dv&mac=%s", u"http://p/?k%3Dv&mac=001A2B3C4D5E"},
        {u"http://p/?a=%s&b=%s", u"http://p/?a=001A2B3C4D5E&b=%s"},
        {u"%%s=%s", u"%s=001A2B3C4D5E"},
        {u"%%%s", u"%001A2B3C4D5E"},
        {u"mac=%", u"mac=%"},
        {u"%d%s", u"%d001A2B3C4D5E"},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(FillMacText(c.format, u"001A2B3C4D5E"), c.want);
}
