/*
 * Tests IsTrustedInstaller against signed fixture programs: a file must carry a valid signature,
 * and when pins are given its signer's thumbprint must be one of them.
 */
#include "thinclient/update/InstallerTrust.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"

namespace {

// Reads one hex thumbprint from the fixture file and parses it as a pin list, returning its first
// pin, or a default Thumbprint when parsing yields none.
Thumbprint Publisher(const wchar_t* name) {
    std::string hex;
    std::wstring path = FixturePath(std::wstring(L"signed\\publisher-") + name + L".sha256");
    std::ifstream(std::string(path.begin(), path.end())) >> hex;
    std::vector<Thumbprint> pins;
    EXPECT_TRUE(ParsePublisherPins(std::u16string(hex.begin(), hex.end()), pins));
    return pins.empty() ? Thumbprint{} : pins[0];
}

}  // namespace

TEST(InstallerTrust, RunsOnlyValidlySignedInstallersOfAPinnedPublisher) {
    Thumbprint a = Publisher(L"a"), b = Publisher(L"b");
    Thumbprint signer{};
    ASSERT_TRUE(GetSignerThumbprint(FixturePath(L"signed\\signed.exe"), signer));
    EXPECT_EQ(signer, a);

    struct Case {
        const wchar_t* file;
        std::vector<Thumbprint> pins;
        bool trusted;
    } cases[] = {
        {L"signed.exe", {}, true},
        {L"signed.exe", {a}, true},
        {L"signed.exe", {b, a}, true},
        {L"signed.exe", {b}, false},
        {L"other-signer.exe", {a}, false},
        {L"other-signer.exe", {a, b}, true},
        {L"tampered.exe", {a}, false},
        {L"tampered.exe", {}, false},
        {L"unsigned.exe", {}, false},
        {L"no-such-file.exe", {}, false},
    };
    // An empty pin list accepts any valid signature, other-signer.exe passes only when b is
    // pinned, and tampered, unsigned or missing files fail whatever the pins.
    for (const Case& c : cases) {
        EXPECT_EQ(IsTrustedInstaller(FixturePath(std::wstring(L"signed\\") + c.file), c.pins), c.trusted)
            << static_cast<int>(c.pins.size()) << " pins";
    }
}
