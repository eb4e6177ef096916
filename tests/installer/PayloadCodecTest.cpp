/*
 * Checks the installer's payload codec against the LZMA SDK it is built on. Names with an
 * executable-kind extension get the SDK's Lzma86 format with the x86 branch filter; other names
 * get five LZMA property bytes followed by the raw stream. Encoded bytes are compared with what
 * the SDK's own calls produce under the same settings, so a change of level, dictionary or
 * literal/position bits fails here. The unpacked size is not stored for the plain kind, so a
 * helper hands DecodePayload an output buffer of a size the caller chooses. The last tests cover
 * damaged or mis-sized input and the stop callback.
 */
#include "installer/PayloadCodec.h"

#include <gtest/gtest.h>

#include "Lzma86.h"
#include "LzmaLib.h"

namespace {

// Bytes that look like x86 code to the branch filter: relative calls among noise.
Bytes CodeLike(size_t size) {
    Bytes data(size);
    uint32_t seed = 12345;
    for (size_t i = 0; i < size; ++i) {
        // A fixed seed and a linear congruential step make the data the same on every run, which
        // the byte-for-byte comparisons with the SDK depend on.
        seed = seed * 1103515245 + 12345;
        // Noise stays in 0..23, and every 37th byte (i = 0, 37, 74, ...) becomes 0xE8, giving the
        // filter call opcodes to convert.
        data[i] = static_cast<uint8_t>((seed >> 16) % 24);
        if (i % 37 == 0) data[i] = 0xE8;
    }
    return data;
}

bool Decode(const wchar_t* name, const uint8_t* resource, size_t length, size_t size, Bytes& out) {
    // Zero-fills exactly size bytes, because DecodePayload writes into a caller buffer of that
    // length and the tests vary size to probe short and long requests.
    out.assign(size, 0);
    return DecodePayload(name, resource, length, out.data(), size);
}

uint64_t LittleEndian(const Bytes& bytes, size_t offset, int count) {
    uint64_t value = 0;
    // Walks from the highest byte down so the byte at offset ends up least significant: bytes 00
    // 00 80 00 give 0x00800000.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
    return value;
}

}  // namespace

TEST(PayloadCodec, KindFollowsTheExtension) {
    // Case is ignored and only the last extension counts; a name that is just ".dll" still
    // qualifies.
    for (const wchar_t* name : {L"A.DLL", L"x.Sys", L"setup.tar.exe", L"zorOCX.ocx", L"a.sfx", L".dll"}) {
        EXPECT_TRUE(IsFilteredKind(name)) << testing::PrintToString(std::wstring(name));
    }
    for (const wchar_t* name : {L"readme.txt", L"noext", L"dll", L"a.dll.txt", L"a.exe_", L"a.", L"a.dl"}) {
        EXPECT_FALSE(IsFilteredKind(name)) << testing::PrintToString(std::wstring(name));
    }
}

TEST(PayloadCodec, ExecutableKindIsLzma86WithTheFilter) {
    Bytes input = CodeLike(70000);
    Bytes encoded;
    ASSERT_TRUE(EncodePayload(L"a.dll", input.data(), input.size(), encoded));
    ASSERT_GT(encoded.size(), 14u);
    // The Lzma86 header is one filter byte (1 means filtered), five property bytes and an
    // eight-byte unpacked size, hence the 14-byte minimum; 0x5D is (pb 2 * 5 + lp 0) * 9 + lc 3 =
    // 93.
    EXPECT_EQ(encoded[0], 1);
    EXPECT_EQ(encoded[1], 0x5D);
    EXPECT_EQ(LittleEndian(encoded, 2, 4), 0x00800000u);
    EXPECT_EQ(LittleEndian(encoded, 6, 8), input.size());

    // The same bytes the SDK's own Lzma86 encoder writes with these settings.
    Bytes reference(input.size() / 20 * 21 + 65536);
    size_t referenceSize = reference.size();
    ASSERT_EQ(Lzma86_Encode(reference.data(), &referenceSize, input.data(), input.size(), 5, 1 << 23, SZ_FILTER_YES),
              SZ_OK);
    reference.resize(referenceSize);
    EXPECT_EQ(encoded, reference);
}

TEST(PayloadCodec, OtherKindIsFivePropertyBytesThenTheStream) {
    Bytes input = CodeLike(70000);
    Bytes encoded;
    ASSERT_TRUE(EncodePayload(L"readme.txt", input.data(), input.size(), encoded));
    ASSERT_GT(encoded.size(), 5u);
    EXPECT_EQ(encoded[0], 0x5D);
    // The dictionary is 1 << 24 here against 1 << 23 for the filtered kind.
    EXPECT_EQ(LittleEndian(encoded, 1, 4), 1u << 24);

    Bytes reference(input.size() / 3 + input.size() + 128);
    size_t referenceSize = reference.size();
    unsigned char props[5];
    size_t propsSize = 5;
    // After the dictionary come lc 3, lp 0, pb 2, 32 fast bytes and 2 threads, which give the 0x5D
    // property byte checked above.
    ASSERT_EQ(LzmaCompress(reference.data(), &referenceSize, input.data(), input.size(), props, &propsSize, 5, 1 << 24,
                           3, 0, 2, 32, 2),
              SZ_OK);
    EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + 5), Bytes(props, props + 5));
    EXPECT_EQ(Bytes(encoded.begin() + 5, encoded.end()), Bytes(reference.begin(), reference.begin() + referenceSize));
}

TEST(PayloadCodec, RoundTripsBothKinds) {
    for (size_t size : {size_t{1}, size_t{4096}, size_t{300000}}) {
        Bytes input = CodeLike(size);
        for (const wchar_t* name : {L"a.exe", L"a.bin"}) {
            Bytes encoded, decoded;
            ASSERT_TRUE(EncodePayload(name, input.data(), input.size(), encoded));
            ASSERT_TRUE(Decode(name, encoded.data(), encoded.size(), size, decoded));
            EXPECT_EQ(decoded, input) << testing::PrintToString(std::wstring(name)) << " " << size;
        }
    }
}

TEST(PayloadCodec, DecodingRefusesWhatDoesNotFit) {
    Bytes input = CodeLike(20000);
    Bytes filtered, plain, out;
    ASSERT_TRUE(EncodePayload(L"a.dll", input.data(), input.size(), filtered));
    ASSERT_TRUE(EncodePayload(L"a.txt", input.data(), input.size(), plain));

    Bytes badFlag = filtered;
    // A filter byte of 2 is not a valid Lzma86 flag, so decoding must fail.
    badFlag[0] = 2;
    EXPECT_FALSE(Decode(L"a.dll", badFlag.data(), badFlag.size(), input.size(), out));

    // Too small a size leaves the Lzma86 stream unread; the plain kind has no way to tell.
    // (Off by a byte or two the range decoder may have read its last input already.)
    size_t half = input.size() / 2;
    EXPECT_FALSE(Decode(L"a.dll", filtered.data(), filtered.size(), half, out));
    ASSERT_TRUE(Decode(L"a.txt", plain.data(), plain.size(), half, out));
    EXPECT_EQ(out, Bytes(input.begin(), input.begin() + half));

    // Too large a size runs past the end of either stream.
    EXPECT_FALSE(Decode(L"a.dll", filtered.data(), filtered.size(), input.size() * 2, out));
    EXPECT_FALSE(Decode(L"a.txt", plain.data(), plain.size(), input.size() * 2, out));

    // Four bytes cannot hold the five property bytes, and ten cannot hold the 14-byte Lzma86
    // header.
    EXPECT_FALSE(Decode(L"a.txt", plain.data(), 4, input.size(), out));
    EXPECT_FALSE(Decode(L"a.dll", filtered.data(), 10, input.size(), out));
}

TEST(PayloadCodec, StopCheckBreaksOffEncoding) {
    Bytes input = CodeLike(2 << 20);
    int asked = 0;
    Bytes encoded;
    // The callback answers false the first time and true the second, so encoding of the 2 MiB
    // input must give up at a later check, not only at the first.
    EXPECT_FALSE(EncodePayload(L"a.exe", input.data(), input.size(), encoded, [&] { return ++asked > 1; }));
    EXPECT_FALSE(EncodePayload(L"a.bin", input.data(), input.size(), encoded, [] { return true; }));
    EXPECT_TRUE(EncodePayload(L"a.bin", input.data(), input.size(), encoded, [] { return false; }));
}
