/*
 * Tests the package directory text: bar-separated parts, each "name:size". Splitting keeps empty
 * parts, reading an entry takes the decimal digits after a single colon, appending writes each
 * entry with its own trailing bar, and IsPlainFileName accepts only bare names.
 */
#include "installer/PackageDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PackageDirectory, SplitKeepsEmptyPartsSoTheFinalBarIsOptional) {
    using Parts = std::vector<std::wstring>;
    EXPECT_EQ(SplitPackageDirectory(L"a.dll:5|b.exe:7|"), (Parts{L"a.dll:5", L"b.exe:7", L""}));
    EXPECT_EQ(SplitPackageDirectory(L"a.dll:5|b.exe:7"), (Parts{L"a.dll:5", L"b.exe:7"}));
    // Empty parts survive anywhere, and an empty text still gives one empty part.
    EXPECT_EQ(SplitPackageDirectory(L"||x"), (Parts{L"", L"", L"x"}));
    EXPECT_EQ(SplitPackageDirectory(L""), (Parts{L""}));
}

TEST(PackageDirectory, ReadsEntries) {
    struct Case {
        const wchar_t* part;
        bool ok;
        const wchar_t* name;
        uint32_t size;
    } cases[] = {
        {L"zorOCX.ocx:392464", true, L"zorOCX.ocx", 392464},
        {L"a.dll:12abc", true, L"a.dll", 12},
        {L"a.dll:abc", true, L"a.dll", 0},   // no leading digit: size 0, which extraction refuses
        {L"a.dll:0", true, L"a.dll", 0},
        {L"a.dll:4294967295", true, L"a.dll", 4294967295u},
        {L"a.dll:4294967296", false, L"", 0},
        {L"a.dll:", false, L"", 0},
        {L"a.dll", false, L"", 0},
        {L"a:b.dll:12", false, L"", 0},
    };
    for (const Case& c : cases) {
        std::wstring name;
        // Starting at 99 shows the size is overwritten, even with 0.
        uint32_t size = 99;
        ASSERT_EQ(ReadDirectoryEntry(c.part, name, size), c.ok) << testing::PrintToString(std::wstring(c.part));
        if (!c.ok) continue;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(size, c.size);
    }
}

TEST(PackageDirectory, EntriesWrittenReadBack) {
    std::wstring text;
    AppendDirectoryEntry(text, L"zorOCX.ocx", 392464);
    AppendDirectoryEntry(text, L"npZORNPR.dll", 288528);
    AppendDirectoryEntry(text, L"faultsender.exe", 242960);
    // The trailing bar is what splitting turns into the final empty part.
    EXPECT_EQ(text, L"zorOCX.ocx:392464|npZORNPR.dll:288528|faultsender.exe:242960|");
}

TEST(PackageDirectory, OnlyBareFileNamesArePlain) {
    // A space or a leading "..a" is allowed; only exactly "." or ".." counts as a folder
    // reference.
    for (const wchar_t* name : {L"zorOCX.ocx", L"setup.tar.exe", L"noext", L"..a", L"a b.dll"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << testing::PrintToString(std::wstring(name));
    }
    // Separators, drive prefixes, UNC paths and the bar, which would break the directory text, are
    // all rejected.
    for (const wchar_t* name : {L"", L".", L"..", L"..\\evil.dll", L"sub/a.dll", L"sub\\a.dll", L"C:a.dll",
                                L"C:\\Windows\\a.dll", L"\\\\server\\share\\a.dll", L"a|b.dll"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << testing::PrintToString(std::wstring(name));
    }
}
