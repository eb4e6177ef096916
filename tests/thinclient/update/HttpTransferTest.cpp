/*
 * Tests the curl-based download helpers against a local LoopbackServer that answers each path with
 * a canned header and body and records the requests. Each test works in its own folder under the
 * temp folder, removed afterwards. DownloadToFile writes a body to a file, reports progress
 * through a ProgressScale and polls its stop flag; RequestUrl only fetches a URL and reports
 * success.
 */
#include <curl/curl.h>

#include "thinclient/update/HttpTransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "LoopbackServer.h"
#include "thinclient/update/LocalFiles.h"

namespace {

// Records each reported value; the stop flag is atomic because another thread sets it while the
// download reads it.
struct Progress : ProgressScale {
    std::vector<double> values;
    std::atomic<bool> stop{false};
    void SetProgress(double value) override { values.push_back(value); }
    bool StopRequested() const override { return stop; }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HttpTransfer : public testing::Test {
protected:
    // curl's global setup runs once for the suite, before any transfer, and its cleanup after the
    // last test.
    static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
    static void TearDownTestSuite() { curl_global_cleanup(); }
    void SetUp() override {
        // A fresh UUID folder keeps tests and runs from seeing each other's files.
        folder = GetTempFolder() + "\\" + MakeUuidText();
        ASSERT_TRUE(CreateFolderPath(folder));
        file = folder + "\\body.bin";
    }
    void TearDown() override { DeleteFolderTree(folder); }

    LoopbackServer server;
    std::string folder, file;
};

}  // namespace

TEST_F(HttpTransfer, WritesTheBodyAndFillsItsStretchOfTheRun) {
    std::string body(200000, 'x');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    server.Serve("/moved", {"HTTP/1.1 302 Found\r\nLocation: /update.exe\r\nContent-Length: 0\r\nConnection: close", ""});
    server.Serve("/update.exe", LoopbackServer::Ok(body));
    Progress progress;
    // Progress maps to offset + scale * fraction, so every value must lie between 0.3 and 0.3 +
    // 0.5 = 0.8 and the last must be 0.8.
    progress.offset = 0.3;
    progress.scale = 0.5;
    ASSERT_TRUE(DownloadToFile(file, server.Url("/moved"), progress));
    EXPECT_EQ(ReadFile(file), body);
    // The 302 is followed, so both paths are asked for in order.
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/moved", "/update.exe"}));
    ASSERT_FALSE(progress.values.empty());
    for (double value : progress.values) {
        EXPECT_GE(value, 0.3);
        EXPECT_LE(value, 0.8 + 1e-9);
    }
    EXPECT_NEAR(progress.values.back(), 0.8, 1e-9);
}

TEST_F(HttpTransfer, BodyWithoutLengthLeavesTheProgressAlone) {
    server.Serve("/chunkless", {"HTTP/1.1 200 OK\r\nConnection: close", std::string(5000, 'b')});
    Progress progress;
    ASSERT_TRUE(DownloadToFile(file, server.Url("/chunkless"), progress));
    EXPECT_EQ(ReadFile(file), std::string(5000, 'b'));
    // Without a Content-Length the fraction is unknown, so no value is reported.
    EXPECT_TRUE(progress.values.empty());
}

TEST_F(HttpTransfer, ErrorStatusFailsAndLeavesTheFileForTheFolderCleanup) {
    Progress progress;
    EXPECT_FALSE(DownloadToFile(file, server.Url("/missing.xml"), progress));
    // A missing file gives INVALID_FILE_ATTRIBUTES, which has the directory bit set, so this
    // passes only when a plain file was left.
    EXPECT_EQ(::GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_FALSE(DownloadToFile(folder + "\\no\\such\\folder.bin", server.Url("/missing.xml"), progress));
}

TEST_F(HttpTransfer, StopRequestEndsASlowDownloadAtOnce) {
    LoopbackAnswer slow{"HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\nConnection: close", std::string(1000000, 's'),
                        20};
    server.Serve("/slow.exe", slow);
    Progress progress;
    std::chrono::steady_clock::time_point stopped;
    // Sets the stop flag after half a second; the download must return within 300 ms of that
    // moment.
    std::thread stopper([&] {
        ::Sleep(500);
        stopped = std::chrono::steady_clock::now();
        progress.stop = true;
    });
    bool ok = DownloadToFile(file, server.Url("/slow.exe"), progress);
    auto ended = std::chrono::steady_clock::now();
    stopper.join();
    EXPECT_FALSE(ok);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(ended - stopped).count(), 300);
}

TEST_F(HttpTransfer, RequestUrlFollowsRedirectsAndCountsErrorStatusAsFailure) {
    server.Serve("/pm", {"HTTP/1.1 301 Moved\r\nLocation: /pm2?mac=AB\r\nContent-Length: 0\r\nConnection: close", ""});
    server.Serve("/pm2?mac=AB", LoopbackServer::Ok("thanks"));
    std::string base = server.Url("");
    // The ASCII URL is widened one character at a time.
    std::wstring wideBase(base.begin(), base.end());
    EXPECT_TRUE(RequestUrl(wideBase + L"/pm"));
    EXPECT_FALSE(RequestUrl(wideBase + L"/gone"));
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/pm", "/pm2?mac=AB", "/gone"}));
}
