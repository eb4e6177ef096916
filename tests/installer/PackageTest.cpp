// The package writer and reader on real program files: payload resources are added to a copy
// of this test program and read back from it loaded as data.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/FileData.h"
#include "installer/PackageReader.h"
#include "installer/PackageWriter.h"

namespace {

// On failure the zero-filled buffer gives an empty path.
std::wstring ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

Bytes Contents(const std::wstring& path) {
    Bytes data;
    ReadFileStart(path, FileLength(path), data);
    return data;
}

// Every seventh byte is 0xE8, a byte the x86 branch filter acts on; the rest vary with salt so two
// files differ, e.g. byte 1 with salt 1 is 32.
Bytes Pattern(size_t size, uint8_t salt) {
    Bytes data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i % 7 == 0 ? 0xE8 : (i * 31 + salt) % 253);
    return data;
}

// A scratch folder that is the current directory while the test runs, as pack mode expects.
class PackageTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        // The process id in the name keeps test processes running at once apart.
        folder = std::wstring(temp) + L"quillet-package-" + std::to_wstring(::GetCurrentProcessId()) + L"\\";
        ::CreateDirectoryW(folder.c_str(), nullptr);
        ::GetCurrentDirectoryW(MAX_PATH, previous);
        ::SetCurrentDirectoryW(folder.c_str());
        target = folder + L"package.exe";
        // A copy of this test program gives a real executable file to hold resources.
        ASSERT_TRUE(::CopyFileW(ThisProgram().c_str(), target.c_str(), FALSE));
        out = folder + L"out\\";
        ::CreateDirectoryW(out.c_str(), nullptr);
    }
    void TearDown() override {
        // The module must be freed first, or its mapped file cannot be deleted.
        if (module) ::FreeLibrary(module);
        ::SetCurrentDirectoryW(previous);
        DeleteAll(folder);
    }
    // Removes files and subfolders depth first, then the folder itself.
    static void DeleteAll(const std::wstring& dir) {
        WIN32_FIND_DATAW found;
        HANDLE find = ::FindFirstFileW((dir + L"*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    DeleteAll(dir + name + L"\\");
                } else {
                    ::DeleteFileW((dir + name).c_str());
                }
            } while (::FindNextFileW(find, &found));
            ::FindClose(find);
        }
        ::RemoveDirectoryW(dir.c_str());
    }

    void Write(const std::wstring& name, const Bytes& data) { ASSERT_TRUE(WriteWholeFile(name, data.data(), data.size())); }
    // Puts a resource in as the packer would, under any name, so that bad packages can be made too.
    void AddRaw(const std::wstring& name, const Bytes& encoded) {
        // FALSE keeps the resources already in the file and only adds to them.
        HANDLE update = ::BeginUpdateResourceW(target.c_str(), FALSE);
        ASSERT_TRUE(update);
        ASSERT_TRUE(::UpdateResourceW(update, RT_RCDATA, name.c_str(), 0, const_cast<uint8_t*>(encoded.data()),
                                      static_cast<DWORD>(encoded.size())));
        ASSERT_TRUE(::EndUpdateResourceW(update, FALSE));
    }
    HMODULE Load() {
        // As a data file the copy is mapped for its resources without running any of its code.
        module = ::LoadLibraryExW(target.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        return module;
    }

    std::wstring folder, target, out;
    wchar_t previous[MAX_PATH] = {};
    HMODULE module = nullptr;
};

}  // namespace

TEST_F(PackageTest, WrittenFilesReadBackThroughTheDirectory) {
    Bytes library = Pattern(50000, 1), text = Pattern(30000, 2);
    Write(L"a.dll", library);
    Write(L"notes.txt", text);
    // Each resource must be longer than its header alone: 14 bytes for the filtered frame, 5 for
    // the plain one.
    EXPECT_GT(AddPayloadResource(target, L"a.dll"), 14u);
    EXPECT_GT(AddPayloadResource(target, L"notes.txt"), 5u);
    ASSERT_TRUE(WritePackageDirectory(target, L"a.dll:50000|notes.txt:30000|"));
    ASSERT_TRUE(Load());

    std::vector<std::wstring> parts;
    ASSERT_TRUE(ReadPackageDirectory(parts, module));
    // The trailing empty part comes from the directory's final bar.
    EXPECT_EQ(parts, (std::vector<std::wstring>{L"a.dll:50000", L"notes.txt:30000", L""}));
    ASSERT_TRUE(ExtractPayloadFile(out, L"a.dll", 50000, module));
    // Resource names match without regard to case, and the file is written under the name asked
    // for.
    ASSERT_TRUE(ExtractPayloadFile(out, L"NOTES.TXT", 30000, module));
    EXPECT_EQ(Contents(out + L"a.dll"), library);
    EXPECT_EQ(Contents(out + L"NOTES.TXT"), text);
}

TEST_F(PackageTest, ExtractionFailsWithoutWritingAnything) {
    Bytes data = Pattern(4000, 3), encoded;
    ASSERT_TRUE(EncodePayload(L"x.dll", data.data(), data.size(), encoded));
    // One filtered encoding is stored under several names, including ones with separators, so only
    // the name check can refuse them.
    for (const wchar_t* name : {L"..\\up.dll", L"sub\\in.dll", L"sub/in.dll", L"x.dll"}) AddRaw(name, encoded);
    ::CreateDirectoryW((out + L"sub").c_str(), nullptr);
    ASSERT_TRUE(Load());

    // Names that would leave the install folder, or reach into a folder of it.
    EXPECT_FALSE(ExtractPayloadFile(out, L"..\\up.dll", 4000, module));
    EXPECT_FALSE(ExtractPayloadFile(out, L"sub\\in.dll", 4000, module));
    EXPECT_FALSE(ExtractPayloadFile(out, L"sub/in.dll", 4000, module));
    EXPECT_FALSE(Exists(folder + L"up.dll"));
    EXPECT_FALSE(Exists(out + L"sub\\in.dll"));

    // Size 0 is refused, a missing resource fails, and 8000 fails because the decoded size does
    // not match.
    EXPECT_FALSE(ExtractPayloadFile(out, L"x.dll", 0, module));
    EXPECT_FALSE(ExtractPayloadFile(out, L"missing.dll", 4000, module));
    EXPECT_FALSE(ExtractPayloadFile(out, L"x.dll", 8000, module));
    EXPECT_FALSE(Exists(out + L"x.dll"));
    EXPECT_FALSE(Exists(out + L"missing.dll"));
}

TEST_F(PackageTest, ShortWriteFailsExtraction) {
    // Wine's Z: drive reaches Linux's /dev/full, where every write finds the disk full.
    HANDLE device = ::CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no full device here";
    ::CloseHandle(device);
    Bytes data = Pattern(4000, 4), encoded;
    // A name without an extension takes the plain kind.
    ASSERT_TRUE(EncodePayload(L"full", data.data(), data.size(), encoded));
    AddRaw(L"full", encoded);
    ASSERT_TRUE(Load());
    EXPECT_FALSE(ExtractPayloadFile(L"Z:\\dev\\", L"full", 4000, module));
}

TEST_F(PackageTest, DirectoryIsMissingUntilWritten) {
    std::vector<std::wstring> parts;
    ASSERT_TRUE(Load());
    EXPECT_FALSE(ReadPackageDirectory(parts, module));
}

TEST_F(PackageTest, PackerRefusesNamesItCouldNeverInstall) {
    // The output name is the program path with "_PACKED"; deleting it first lets Exists show that
    // nothing was written.
    std::wstring packed = ThisProgram() + L"_PACKED";
    ::DeleteFileW(packed.c_str());
    Write(L"a.dll", Pattern(100, 5));
    for (const wchar_t* name : {L".\\a.dll", L"..\\a.dll", L"C:a.dll"}) {
        // Each call pairs a good name with a bad one, so one bad name refuses the whole package;
        // the notifier is null.
        EXPECT_FALSE(PackFiles({L"a.dll", name}, nullptr)) << testing::PrintToString(std::wstring(name));
    }
    EXPECT_FALSE(Exists(packed));
}
