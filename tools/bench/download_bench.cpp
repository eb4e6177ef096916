// DownloadToFile's throughput on one address, run under Wine by tools/bench/download.sh, which
// compares it with curl -o of the same file. Prints the seconds of the best of ROUNDS runs.
//
//   download_bench URL FILE [ROUNDS]
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "thinclient/update/HttpTransfer.h"

namespace {

// The update run's own target: every call sends the dialog a position.
struct Progress : ProgressScale {
    int calls = 0;
    void SetProgress(double) override { ++calls; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    int rounds = argc > 3 ? std::atoi(argv[3]) : 1;
    curl_global_init(CURL_GLOBAL_ALL);
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        Progress progress;
        progress.offset = 0.3;
        progress.scale = 0.5;
        auto start = std::chrono::steady_clock::now();
        if (!DownloadToFile(argv[2], argv[1], progress)) {
            std::printf("failed\n");
            return 1;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = seconds < best ? seconds : best;
    }
    curl_global_cleanup();
    std::printf("%.6f\n", best);
    return 0;
}
