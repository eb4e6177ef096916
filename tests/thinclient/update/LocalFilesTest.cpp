#include "thinclient/update/LocalFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

namespace {

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Write(const std::string& path) { std::ofstream(path) << "data"; }

// A Linux symbolic link, as a user could plant one in the prefix: Wine shows it as a reparse point.
bool PlantLink(const std::string& target, const std::string& link) {
    char unixTarget[MAX_PATH], unixLink[MAX_PATH];
    auto toUnix = [](const std::string& windows, char* out) {
        // The folders here are under the prefix's drive C:, the tests' build folder under Z:.
        std::wstring wide(windows.begin(), windows.end());
        using Get = char*(CDECL*)(const wchar_t*);
        auto get = reinterpret_cast<Get>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
        if (!get) return false;
        char* unix = get(wide.c_str());
        if (!unix) return false;
        lstrcpynA(out, unix, MAX_PATH);
        ::HeapFree(::GetProcessHeap(), 0, unix);
        return true;
    };
    if (!toUnix(target, unixTarget) || !toUnix(link, unixLink)) return false;
    std::string command = std::string("/bin/ln -s ") + unixTarget + " " + unixLink;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // Wine does not follow a Linux process to its end: watch for the link instead.
    for (int i = 0; i < 100 && !Exists(link); ++i) ::Sleep(50);
    return Exists(link);
}

}  // namespace

TEST(LocalFiles, NamesAndPaths) {
    std::string uuid = MakeUuidText();
    ASSERT_EQ(uuid.size(), 36u);
    for (size_t i = 0; i < uuid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(uuid[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(uuid[i])) && !std::isupper(uuid[i])) << uuid;
    }
    EXPECT_NE(MakeUuidText(), uuid);

    std::string temp = GetTempFolder();
    ASSERT_FALSE(temp.empty());
    EXPECT_NE(temp.back(), '\\');
    EXPECT_EQ(GetParentFolder("C:\\Temp\\a\\update.exe"), "C:\\Temp\\a");
}

TEST(LocalFiles, CreatesMissingParentsAndDeletesAWholeTree) {
    std::string root = GetTempFolder() + "\\" + MakeUuidText();
    std::string deep = root + "\\a\\b";
    EXPECT_FALSE(CreateFolderPath(""));
    ASSERT_TRUE(CreateFolderPath(deep));
    EXPECT_TRUE(CreateFolderPath(deep + "\\"));  // already there
    Write(root + "\\a\\.hidden");
    Write(deep + "\\readonly.txt");
    ::SetFileAttributesA((deep + "\\readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesA(deep.c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(DeleteFolderTree(root));
    EXPECT_FALSE(Exists(root));
    EXPECT_TRUE(DeleteFolderTree(root));  // gone already
}

TEST(LocalFiles, DeletingATreeLeavesWhatAPlantedLinkPointsTo) {
    std::string outside = GetTempFolder() + "\\" + MakeUuidText();
    std::string tree = GetTempFolder() + "\\" + MakeUuidText();
    ASSERT_TRUE(CreateFolderPath(outside));
    ASSERT_TRUE(CreateFolderPath(tree));
    Write(outside + "\\precious.txt");
    Write(tree + "\\version.xml");
    ASSERT_TRUE(PlantLink(outside, tree + "\\link"));
    ASSERT_TRUE(::GetFileAttributesA((tree + "\\link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);

    // Windows removes the link itself; Wine cannot remove a link to a folder that holds files
    // and reports the tree as not deleted. Either way nothing outside the tree goes.
    DeleteFolderTree(tree);
    EXPECT_TRUE(Exists(outside + "\\precious.txt"));
    DeleteFolderTree(outside);
    ::DeleteFileA((tree + "\\link").c_str());
    ::RemoveDirectoryA((tree + "\\link").c_str());
    DeleteFolderTree(tree);
}
