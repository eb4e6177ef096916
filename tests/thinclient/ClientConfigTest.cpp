/*
 * Tests FillClientConfig, which reads the version, entry and pm keys through a ProfileReader
 * callback and reports whether all were present. An empty answer counts as missing, and the exact
 * lowercase value null loads as an empty field.
 */
#include "thinclient/update/ClientConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct FakeProfile {
    std::map<std::u16string, std::u16string> values;
    std::vector<std::u16string> asked;
    // Each lookup is logged in asked so the tests can check which keys were read and in what
    // order; an unknown key reads as an empty string.
    ProfileReader Reader() {
        return [this](const char16_t* key) {
            asked.push_back(key);
            auto found = values.find(key);
            return found == values.end() ? std::u16string() : found->second;
        };
    }
};

}  // namespace

TEST(ClientConfig, LoadsValuesAndTreatsExactNullAsEmpty) {
    struct Case {
        std::u16string version, entry, pm;
        bool loaded;
        std::u16string wantVersion, wantEntry, wantPm;
    } cases[] = {
        {u"http://v/x.xml", u"http://e/?mac=%s", u"http://p/%s", true, u"http://v/x.xml", u"http://e/?mac=%s", u"http://p/%s"},
        {u"null", u"null", u"null", true, u"", u"", u""},
        {u"NULL", u"Null", u"nulls", true, u"NULL", u"Null", u"nulls"},
        {u"v", u"e", u"", false, u"", u"", u""},
        {u"", u"e", u"p", false, u"", u"", u""},
    };
    for (auto& c : cases) {
        FakeProfile profile;
        profile.values = {{u"version", c.version}, {u"entry", c.entry}, {u"pm", c.pm}};
        ClientConfig config;
        // When loading fails every expected field is empty, even one that was read before the
        // missing key, so no partial value survives.
        EXPECT_EQ(FillClientConfig(config, profile.Reader()), c.loaded);
        EXPECT_EQ(config.loaded, c.loaded);
        EXPECT_EQ(config.version, c.wantVersion);
        EXPECT_EQ(config.entry, c.wantEntry);
        EXPECT_EQ(config.pm, c.wantPm);
    }
}

TEST(ClientConfig, StopsAtTheFirstMissingKeyAndCutsLongValues) {
    FakeProfile missing;
    missing.values = {{u"entry", u"e"}, {u"pm", u"p"}};
    ClientConfig config;
    EXPECT_FALSE(FillClientConfig(config, missing.Reader()));
    EXPECT_EQ(missing.asked, std::vector<std::u16string>{u"version"});

    FakeProfile longValue;
    longValue.values = {{u"version", std::u16string(1500, u'v')}, {u"entry", u"e"}, {u"pm", u"p"}};
    ASSERT_TRUE(FillClientConfig(config, longValue.Reader()));
    // A 1500-character value is cut to 1023 characters, and once the first three keys are present
    // a fourth key, publisher, is read after pm.
    EXPECT_EQ(config.version.size(), 1023u);
    EXPECT_EQ(longValue.asked, (std::vector<std::u16string>{u"version", u"entry", u"pm", u"publisher"}));
}
