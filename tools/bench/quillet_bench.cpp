// Throughput of Quillet's payload encodings against the bare LZMA SDK calls they stand for,
// with the same settings, on one input file. Prints MB/s and ours / bare (target >= 0.95).
//
//   quillet_bench INPUT [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "Lzma86.h"
#include "LzmaLib.h"
#include "installer/PayloadCodec.h"

namespace {

using Work = std::function<bool()>;

// -1 marks a failed call; any real time is zero or more.
double Seconds(const Work& work) {
    auto start = std::chrono::steady_clock::now();
    if (!work()) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rounds alternate between the two, and each keeps its best: the round least disturbed by
// whatever else the machine does.
bool Compare(const char* what, size_t bytes, int rounds, const Work& ours, const Work& bare) {
    double bestOurs = 1e30, bestBare = 1e30;
    for (int i = 0; i < rounds; ++i) {
        // Ours runs first and bare second in every round, and the first failure ends the
        // comparison.
        double a = Seconds(ours), b = Seconds(bare);
        if (a < 0 || b < 0) {
            std::printf("%-26s failed\n", what);
            return false;
        }
        bestOurs = a < bestOurs ? a : bestOurs;
        bestBare = b < bestBare ? b : bestBare;
    }
    // bestBare / bestOurs equals ours' MB/s over bare's MB/s: with bare at 0.50 s and ours at 0.52
    // s the ratio is 0.962, which meets the target.
    double mb = bytes / 1048576.0, ratio = bestBare / bestOurs;
    std::printf("%-26s ours %7.2f MB/s   bare %7.2f MB/s   ratio %.3f %s\n", what, mb / bestOurs, mb / bestBare,
                ratio, ratio >= 0.95 ? "ok" : "BELOW 0.95");
    return ratio >= 0.95;
}

// The array is left uninitialised, so only the allocation is timed, not any zeroing.
std::unique_ptr<uint8_t[]> Buffer(size_t size) { return std::unique_ptr<uint8_t[]>(new uint8_t[size]); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillet_bench INPUT [ROUNDS]\n");
        return 2;
    }
    // 3 rounds when no count is given.
    int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) return 2;
    Bytes input;
    uint8_t chunk[65536];
    // Reads 64 KiB at a time until fread returns 0.
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) input.insert(input.end(), chunk, chunk + got);
    std::fclose(file);
    const size_t size = input.size();
    std::printf("input %s: %zu bytes, best of %d rounds\n", argv[1], size, rounds);

    // Both sides allocate their output as a real caller would, every time.
    bool met = true;
    // Both kinds reuse this buffer: each pack writes its encoding into it, and the extract that
    // follows decodes that encoding.
    Bytes ours;
    met &= Compare("pack, executable kind", size, rounds,
                   [&] { return EncodePayload(L"payload.exe", input.data(), size, ours); },
                   [&] {
                       // The bare output bound is the input plus a twentieth plus 64 KiB; for a 1
                       // MiB input that is 52428 * 21 + 65536 = 1166524 bytes.
                       size_t capacity = size / 20 * 21 + 65536;
                       auto out = Buffer(capacity);
                       // Level 5, an 8 MiB dictionary and the x86 filter turned on.
                       return Lzma86_Encode(out.get(), &capacity, input.data(), size, 5, 1 << 23, SZ_FILTER_YES) == SZ_OK;
                   });
    // The encoding is checked against the input before extraction is timed, so only an encoding
    // that decodes back to the input gets timed.
    Bytes check(size);
    if (!DecodePayload(L"payload.exe", ours.data(), ours.size(), check.data(), size) || check != input) {
        std::printf("executable kind does not round-trip\n");
        return 1;
    }
    met &= Compare("extract, executable kind", size, rounds,
                   [&] {
                       auto out = Buffer(size);
                       return DecodePayload(L"payload.exe", ours.data(), ours.size(), out.get(), size);
                   },
                   [&] {
                       auto out = Buffer(size);
                       // The sizes are in-out; going in, they bound the output and the input.
                       SizeT outSize = size, inSize = ours.size();
                       return Lzma86_Decode(out.get(), &outSize, ours.data(), &inSize) == SZ_OK;
                   });

    met &= Compare("pack, other kind", size, rounds,
                   [&] { return EncodePayload(L"payload.bin", input.data(), size, ours); },
                   [&] {
                       // The output bound is the input plus a third plus 128 bytes; LzmaCompress
                       // writes its 5 property bytes separately into props.
                       size_t capacity = size / 3 + size + 128, propsSize = 5;
                       auto out = Buffer(capacity);
                       uint8_t props[5];
                       // Level 5, a 16 MiB dictionary, lc 3, lp 0, pb 2, fb 32 and 2 threads.
                       return LzmaCompress(out.get(), &capacity, input.data(), size, props, &propsSize, 5, 1 << 24, 3,
                                           0, 2, 32, 2) == SZ_OK;
                   });
    if (!DecodePayload(L"payload.bin", ours.data(), ours.size(), check.data(), size) || check != input) {
        std::printf("other kind does not round-trip\n");
        return 1;
    }
    met &= Compare("extract, other kind", size, rounds,
                   [&] {
                       auto out = Buffer(size);
                       return DecodePayload(L"payload.bin", ours.data(), ours.size(), out.get(), size);
                   },
                   [&] {
                       auto out = Buffer(size);
                       // The bare side reads ours as 5 property bytes followed by the compressed
                       // stream.
                       size_t outSize = size, inSize = ours.size() - 5;
                       return LzmaUncompress(out.get(), &outSize, ours.data() + 5, &inSize, ours.data(), 5) == SZ_OK;
                   });
    // All four comparisons run whatever an earlier one gave; exit code 1 when any missed its
    // target.
    return met ? 0 : 1;
}
