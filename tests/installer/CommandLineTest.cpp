/*
 * Checks that ParseCommandLine splits only at spaces, with no quoting and no split at tabs, and
 * removes each exact, case-sensitive -nosuccessmsg as the switch rather than a file. Every case
 * starts from stale outputs to show that both are overwritten.
 */
#include "installer/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandLine, SplitsAtSpacesOnlyAndPicksOutTheSwitch) {
    struct Case {
        const wchar_t* line;
        std::vector<std::wstring> files;
        bool nosuccessmsg;
    } cases[] = {
        {L"", {}, false},
        {L"     ", {}, false},
        {L"-nosuccessmsg", {}, true},
        {L"a.dll -nosuccessmsg b.exe -nosuccessmsg", {L"a.dll", L"b.exe"}, true},
        {L"  zorOCX.ocx   npZORNPR.dll faultsender.exe ", {L"zorOCX.ocx", L"npZORNPR.dll", L"faultsender.exe"}, false},
        {L"-NoSuccessMsg", {L"-NoSuccessMsg"}, false},
        {L"-nosuccessmsgx --nosuccessmsg", {L"-nosuccessmsgx", L"--nosuccessmsg"}, false},
        {L"\"C:\\My Files\\a.dll\"", {L"\"C:\\My", L"Files\\a.dll\""}, false},
        {L"C:\\My Files\\a.dll", {L"C:\\My", L"Files\\a.dll"}, false},
        {L"a\tb.dll\t c", {L"a\tb.dll\t", L"c"}, false},
    };
    for (const Case& c : cases) {
        // Leftovers of an earlier call must not survive.
        std::vector<std::wstring> files{L"stale"};
        bool nosuccessmsg = true;
        // The parse reports success for each of these lines, including empty and blank ones.
        EXPECT_TRUE(ParseCommandLine(c.line, files, nosuccessmsg));
        // Quoted paths split at their inner space with the quotes kept, so a path with a space
        // cannot be packed.
        EXPECT_EQ(files, c.files) << "line: " << testing::PrintToString(std::wstring(c.line));
        EXPECT_EQ(nosuccessmsg, c.nosuccessmsg) << "line: " << testing::PrintToString(std::wstring(c.line));
    }
}
