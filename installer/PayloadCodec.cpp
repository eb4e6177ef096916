/*
 * Compresses and decompresses payload files with the LZMA SDK, choosing one of two formats from
 * the file name's extension. EncodePayload and DecodePayload both route through IsFilteredKind, so
 * a file must keep its name's kind between packing and extraction, or the wrong decoder reads it.
 * The filtered kind runs the x86 branch converter over a copy and builds the Lzma86 header by hand
 * around a raw LZMA stream; the plain kind writes the property bytes and then the stream. Both
 * encoders go through Encode, so a StopCheck can cut off long work, and on success encoded is
 * resized to the exact output.
 */
#include "installer/PayloadCodec.h"

#include <cstdio>
#include <cstring>

#include "Alloc.h"
#include "Bra.h"
#include "Lzma86.h"
#include "LzmaEnc.h"
#include "LzmaLib.h"

namespace {

const uint32_t kFilteredDictionary = 1u << 23;
const uint32_t kPlainDictionary = 1u << 24;
const size_t kPropsSize = LZMA_PROPS_SIZE;

// Written without the printf family, whose formatter would outweigh the rest of the program.
void ReportEncoderError(SRes code) {
    char text[40] = "\nEncoder error = ";
    size_t length = std::strlen(text);
    char digits[12];
    int count = 0;
    // Digits are gathered lowest first, then copied back in reverse after any minus sign: code -3
    // gives "\nEncoder error = -3\n".
    unsigned value = static_cast<unsigned>(code < 0 ? -code : code);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    if (code < 0) text[length++] = '-';
    while (count) text[length++] = digits[--count];
    text[length++] = '\n';
    text[length] = '\0';
    std::fputs(text, stderr);
}

// Lets the encoder ask the stop check between its blocks.
struct StopProgress {
    ICompressProgress vt;
    const StopCheck* stop;

    // A non-OK result makes the encoder return SZ_ERROR_PROGRESS, which EncodeFiltered treats as a
    // quiet stop rather than an error to print.
    static SRes Progress(ICompressProgressPtr p, UInt64, UInt64) {
        // Valid because vt is the first member, so the encoder's ICompressProgress pointer is the
        // StopProgress's own address.
        const StopProgress* self = reinterpret_cast<const StopProgress*>(p);
        return (*self->stop)() ? SZ_ERROR_PROGRESS : SZ_OK;
    }
};

// The SDK's one-call encoder under Lzma86_Encode and LzmaCompress, called directly so that a
// stop request can break off a long compression; the bytes come out the same.
SRes Encode(uint8_t* dest, size_t* destLen, const uint8_t* src, size_t srcLen, const CLzmaEncProps& props,
            uint8_t* propsOut, const StopCheck& stop) {
    StopProgress progress{{&StopProgress::Progress}, &stop};
    size_t propsSize = kPropsSize;
    // The 0 asks for no end marker, so the decoder must be told the unpacked size; an empty stop
    // passes no progress object at all.
    SRes result = LzmaEncode(dest, destLen, src, srcLen, &props, propsOut, &propsSize, 0,
                             stop ? &progress.vt : nullptr, &g_Alloc, &g_Alloc);
    // Both layouts reserve exactly kPropsSize bytes for the properties, so any other count would
    // misplace the stream.
    if (result == SZ_OK && propsSize != kPropsSize) return SZ_ERROR_FAIL;
    return result;
}

bool EncodeFiltered(const uint8_t* data, size_t size, Bytes& encoded, const StopCheck& stop) {
    Bytes filtered(data, data + size);
    UInt32 x86State = Z7_BRANCH_CONV_ST_X86_STATE_INIT_VAL;
    z7_BranchConvSt_X86_Enc(filtered.data(), filtered.size(), 0, &x86State);

    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = 5;
    props.dictSize = kFilteredDictionary;

    // Room for incompressible input: a twentieth more plus 64 KiB, so 50000 bytes get 2500 * 21 +
    // 65536 = 118036 bytes.
    encoded.resize(size / 20 * 21 + 65536);
    size_t streamSize = encoded.size() - LZMA86_HEADER_SIZE;
    SRes result = Encode(encoded.data() + LZMA86_HEADER_SIZE, &streamSize, filtered.data(), filtered.size(), props,
                         encoded.data() + 1, stop);
    if (result != SZ_OK) {
        if (result != SZ_ERROR_PROGRESS) ReportEncoderError(result);
        return false;
    }
    // Filter byte 1 tells Lzma86_Decode to undo the x86 conversion after decompressing.
    encoded[0] = 1;
    uint64_t total = size;
    // The unpacked size as 8 little-endian bytes: 50000 (0xC350) is written 0x50, 0xC3, then six
    // zeros.
    for (int i = 0; i < 8; ++i, total >>= 8) encoded[LZMA86_SIZE_OFFSET + i] = static_cast<uint8_t>(total);
    encoded.resize(LZMA86_HEADER_SIZE + streamSize);
    return true;
}

bool EncodePlain(const uint8_t* data, size_t size, Bytes& encoded, const StopCheck& stop) {
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = 5;
    props.dictSize = kPlainDictionary;
    props.lc = 3;
    props.lp = 0;
    props.pb = 2;
    props.fb = 32;
    props.numThreads = 2;

    // Headroom of a third plus 133 bytes: 30000 bytes get 10000 + 30000 + 133 = 40133.
    encoded.resize(size / 3 + size + 133);
    size_t streamSize = encoded.size() - kPropsSize;
    if (Encode(encoded.data() + kPropsSize, &streamSize, data, size, props, encoded.data(), stop) != SZ_OK) {
        return false;
    }
    encoded.resize(kPropsSize + streamSize);
    return true;
}

bool DecodeFiltered(const uint8_t* resource, size_t length, uint8_t* out, size_t size) {
    SizeT outSize = size;
    SizeT inSize = length;
    SRes result = Lzma86_Decode(out, &outSize, resource, &inSize);
    // Lzma86_Decode leaves the consumed byte count in inSize; anything left over fails the file.
    if (inSize != length) {
        std::fputs("\nError: Lzma decoder error, output size error", stderr);
        return false;
    }
    if (result != SZ_OK || outSize != size) {
        std::fputs("\nError: Lzma decoder error", stderr);
        return false;
    }
    return true;
}

bool DecodePlain(const uint8_t* resource, size_t length, uint8_t* out, size_t size) {
    // A resource shorter than the property bytes cannot even hold its header.
    if (length < kPropsSize) return false;
    size_t outSize = size;
    size_t inSize = length - kPropsSize;
    int result = LzmaUncompress(out, &outSize, resource + kPropsSize, &inSize, resource, kPropsSize);
    // The outSize check catches a stream that ends before size bytes are out.
    return result == SZ_OK && outSize == size;
}

}  // namespace

// Only the last dot counts: "setup.tar.exe" is filtered, while "noext" and "a." are not.
bool IsFilteredKind(const std::wstring& name) {
    size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos) return false;
    std::wstring extension = name.substr(dot + 1);
    for (wchar_t& c : extension) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return extension == L"dll" || extension == L"exe" || extension == L"ocx" || extension == L"sfx" ||
           extension == L"sys";
}

bool EncodePayload(const std::wstring& name, const uint8_t* data, size_t size, Bytes& encoded,
                   const StopCheck& stop) {
    return IsFilteredKind(name) ? EncodeFiltered(data, size, encoded, stop) : EncodePlain(data, size, encoded, stop);
}

bool DecodePayload(const std::wstring& name, const uint8_t* resource, size_t length, uint8_t* out, size_t size) {
    return IsFilteredKind(name) ? DecodeFiltered(resource, length, out, size) : DecodePlain(resource, length, out, size);
}
