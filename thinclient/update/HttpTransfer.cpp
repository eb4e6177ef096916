/*
 * Wraps libcurl easy transfers: DownloadToFile streams a body into a file while it reports
 * progress to a ProgressScale, and RequestUrl fetches a body and drops it. The handle and the file
 * are held in unique_ptrs with custom deleters, so each early return after a failed option
 * releases them.
 */
#include <curl/curl.h>

#include "thinclient/update/HttpTransfer.h"

#include <cstdio>
#include <memory>

#include "thinclient/update/AnsiText.h"

namespace {

constexpr long kReceiveBlock = 512 * 1024;

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;

struct FileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileClose>;

// Returning fewer bytes than were offered makes libcurl abort with a write error, so a short
// fwrite fails the download.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

// Reports the whole block as consumed, so the transfer goes on.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

int ReportProgress(void* data, double downloadTotal, double downloadNow, double, double) {
    auto* target = static_cast<ProgressScale*>(data);
    // A non-zero answer is how a waiting transfer is abandoned when the run is stopped.
    if (target->StopRequested()) return 1;
    // Maps the fraction into the caller's band: with offset 20, scale 50 and 300 of 600 bytes
    // received, the progress is 45. While the total is unknown (0), nothing is reported.
    if (downloadTotal > 0) target->SetProgress(target->offset + target->scale * downloadNow / downloadTotal);
    return 0;
}

}  // namespace

bool DownloadToFile(const std::string& path, const std::string& url, ProgressScale& target) {
    EasyHandle curl(curl_easy_init());
    if (!curl) return false;
    // "wb+" truncates any file that already exists at the path.
    File file(std::fopen(path.c_str(), "wb+"));
    if (!file) return false;
    CURL* h = curl.get();
    if (curl_easy_setopt(h, CURLOPT_URL, url.c_str()) != CURLE_OK) return false;
    // Both limits are 1200 seconds, and the whole transfer, not only the connection, must finish
    // within that time.
    if (curl_easy_setopt(h, CURLOPT_TIMEOUT, 1200L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 1200L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_WRITEDATA, file.get()) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteToFile) != CURLE_OK) return false;
    // Progress callbacks are off by default. They must be on for ReportProgress to run and for the
    // stop check to work.
    if (curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) != CURLE_OK) return false;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // CURLOPT_PROGRESSFUNCTION is deprecated in libcurl, hence the suppressed warning.
    if (curl_easy_setopt(h, CURLOPT_PROGRESSFUNCTION, ReportProgress) != CURLE_OK) return false;
#pragma GCC diagnostic pop
    if (curl_easy_setopt(h, CURLOPT_PROGRESSDATA, &target) != CURLE_OK) return false;
    // HTTP statuses of 400 and above count as failures instead of an error page being saved as the
    // file.
    if (curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L) != CURLE_OK) return false;
    // Keeps libcurl from using signals for its timeouts, which matters in a multi-threaded
    // program.
    if (curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) != CURLE_OK) return false;
    // The default 16 KB blocks cost a socket call each; an installer comes in far fewer.
    if (curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kReceiveBlock) != CURLE_OK) return false;
    bool ok = curl_easy_perform(h) == CURLE_OK;
    // A body that could not be flushed to the disk was not written.
    FILE* written = file.release();
    // The handle was released first so that the deleter cannot close it again; a failed close
    // turns a completed transfer into a failure.
    if (std::fclose(written) != 0) ok = false;
    return ok;
}

bool RequestUrl(const std::wstring& url) {
    EasyHandle curl(curl_easy_init());
    if (!curl) return false;
    // The address is handed to libcurl in the ANSI code page.
    std::string address = ToAnsi(url);
    CURL* h = curl.get();
    if (curl_easy_setopt(h, CURLOPT_URL, address.c_str()) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_NOPROGRESS, 1L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Discard) != CURLE_OK) return false;
    // Null write data is harmless, since Discard never uses its last argument.
    if (curl_easy_setopt(h, CURLOPT_WRITEDATA, static_cast<void*>(nullptr)) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) != CURLE_OK) return false;
    // These limits are 60 seconds, shorter than the download's, since no body is kept.
    if (curl_easy_setopt(h, CURLOPT_TIMEOUT, 60L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 60L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L) != CURLE_OK) return false;
    if (curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) != CURLE_OK) return false;
    return curl_easy_perform(h) == CURLE_OK;
}
