/*
 * Registers the test control silently with regsvr32 and sets the version variable before each
 * call. It then checks that IsPluginCurrent needs an exact match: a trailing blank, another number
 * or the answer fail counts as outdated. After the control is unregistered, even the matching
 * version counts as outdated.
 */
#include "thinclient/update/PluginVersion.h"

#include <gtest/gtest.h>

#include "Fixtures.h"

TEST(PluginVersion, AsksTheRegisteredControlAndCountsAMissingOneAsOutdated) {
    std::wstring control = L"\"" + FixturePath(L"zorOCX.ocx") + L"\"";
    ASSERT_EQ(RunAndWait(L"regsvr32.exe /s " + control), 0);

    struct Case {
        const wchar_t* answer;
        const char* expected;
        bool current;
    } cases[] = {
        {L"3.1.0.7", "3.1.0.7", true},
        {L"3.1.0.8", "3.1.0.7", false},
        {L"3.1.0.7 ", "3.1.0.7", false},
        {L"", "", true},
        {L"fail", "fail", false},
    };
    for (const Case& c : cases) {
        ::SetEnvironmentVariableW(L"WENDLOW_TEST_PLUGIN_VERSION", c.answer);
        EXPECT_EQ(IsPluginCurrent(c.expected), c.current) << c.expected;
    }

    ASSERT_EQ(RunAndWait(L"regsvr32.exe /s /u " + control), 0);
    ::SetEnvironmentVariableW(L"WENDLOW_TEST_PLUGIN_VERSION", L"3.1.0.7");
    EXPECT_FALSE(IsPluginCurrent("3.1.0.7"));
}
