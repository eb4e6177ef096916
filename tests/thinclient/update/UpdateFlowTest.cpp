/*
 * Drives RunUpdateFlow with a recording view and scripted steps, so each test can check the
 * progress values, the status keys and the order of steps without network, files or installers.
 * FakeSteps logs each step into the Recorder's event list and serves the version document from a
 * string. RunWith wires the two together for one run. The tests cover a current client, a missing
 * document, the update path for a differing client version or an outdated plug-in, and the
 * failures that end a run before the platform is notified.
 */
#include "thinclient/update/UpdateFlow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const char kCurrent[] =
    "<version><plugin version=\"3.1\"/><thin_client version=\"2.0.0.0\" download_url=\"http://h/update.exe\"/>"
    "</version>";

// Records what the run shows and which steps it takes.
struct Recorder : UpdateView {
    std::vector<int> progress;
    std::vector<std::string> statuses;
    std::vector<std::string> events;
    void ShowProgress(int percent) override { progress.push_back(percent); }
    void ShowStatusText(const char* key) override { statuses.push_back(key); }
    void ShowDialog() override { events.push_back("show"); }
    void ShowMessage(const char* key, MessageIcon) override { events.push_back(std::string("box ") + key); }
};

struct FakeSteps : UpdateSteps {
    std::string tempFolder = "C:\\Temp\\6f1c";
    std::string document = kCurrent;
    std::map<std::string, bool> downloads;  // by address; a missing address fails
    bool pluginCurrent = true;
    bool installerRuns = true;
    bool stopDuringDownload = false;
    std::vector<std::string>* events = nullptr;

    std::string VersionAddress() override { return "http://h/version.xml"; }
    std::string MakeTempFolder() override { return tempFolder; }
    std::string GetParentFolder(const std::string& path) override { return path.substr(0, path.rfind('\\')); }
    bool CreateFolderPath(const std::string& path) override {
        events->push_back("mkdir " + path);
        return true;
    }
    bool DownloadToFile(const std::string& path, const std::string& url, ProgressScale& target) override {
        events->push_back("get " + url + " > " + path);
        // The target passed in is the run's context, so setting its flag here simulates a stop
        // arriving mid-transfer, and the check below then fails the download.
        if (stopDuringDownload) static_cast<UpdateContext&>(target).stopRequested = true;
        auto found = downloads.find(url);
        bool served = found != downloads.end() && found->second && !target.StopRequested();
        // A served download jumps straight to the end of its share of the bar, which is offset
        // plus scale.
        if (served) target.SetProgress(target.offset + target.scale);
        return served;
    }
    // Ignores the path and always returns the scripted document.
    bool ReadWholeFile(const std::string&, std::vector<char>& bytes) override {
        bytes.assign(document.begin(), document.end());
        return true;
    }
    bool IsPluginCurrent(const std::string& version) override {
        events->push_back("plugin " + version);
        return pluginCurrent;
    }
    bool RunInstaller(UpdateContext& context) override {
        events->push_back("install " + context.installer_path);
        return installerRuns;
    }
    bool NotifyPlatform() override {
        events->push_back("notify");
        return true;
    }
};

struct Outcome {
    bool result;
    Recorder view;
};

// The steps are taken by value, and their event pointer is aimed at this outcome's recorder, so
// view output and step events land in one list in call order.
Outcome RunWith(FakeSteps steps) {
    Outcome outcome{};
    steps.events = &outcome.view.events;
    UpdateContext context;
    context.dialog = &outcome.view;
    outcome.result = RunUpdateFlow(context, steps);
    return outcome;
}

FakeSteps Serving(const std::string& document, bool installer = true) {
    FakeSteps steps;
    steps.document = document;
    // The installer flag decides whether the download_url address is served.
    steps.downloads = {{"http://h/version.xml", true}, {"http://h/update.exe", installer}};
    return steps;
}

// Every run that fetches the document begins with these two events: create the temporary folder,
// then download version.xml into it.
const std::vector<std::string> kFetch = {"mkdir C:\\Temp\\6f1c", "get http://h/version.xml > C:\\Temp\\6f1c\\version.xml"};

std::vector<std::string> Then(std::vector<std::string> events, const std::vector<std::string>& more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

}  // namespace

TEST(UpdateFlow, CurrentClientEndsWithTheNotification) {
    Outcome current = RunWith(Serving(kCurrent));
    EXPECT_TRUE(current.result);
    // A current client with a current plug-in reaches 100 without ever showing the dialog.
    EXPECT_EQ(current.view.progress, (std::vector<int>{10, 20, 20, 100}));
    EXPECT_EQ(current.view.statuses,
              (std::vector<std::string>{"checking_version", "downloading_version_info", "checking_finished"}));
    EXPECT_EQ(current.view.events, Then(kFetch, {"plugin 3.1", "notify"}));
}

TEST(UpdateFlow, VersionDocumentNotFetchedIsNoFailure) {
    // Default steps serve no address, so the download of the version document fails.
    FakeSteps notServed;
    Outcome missing = RunWith(notServed);
    EXPECT_TRUE(missing.result);
    EXPECT_EQ(missing.view.progress, (std::vector<int>{10, 100}));
    EXPECT_EQ(missing.view.statuses, (std::vector<std::string>{"checking_version", "checking_finished"}));
    EXPECT_EQ(missing.view.events, Then(kFetch, {"notify"}));

    // Without a folder of its own the run writes nothing into the temporary folder.
    FakeSteps noFolder = Serving(kCurrent);
    noFolder.tempFolder.clear();
    Outcome unnamed = RunWith(noFolder);
    EXPECT_TRUE(unnamed.result);
    // Neither the mkdir nor the document download happens, yet the run still succeeds and
    // notifies.
    EXPECT_EQ(unnamed.view.events, (std::vector<std::string>{"notify"}));
}

TEST(UpdateFlow, DifferingVersionDownloadsAndRunsTheInstaller) {
    const std::vector<std::string> update = {"show", "mkdir C:\\Temp\\6f1c",
                                             "get http://h/update.exe > C:\\Temp\\6f1c\\update.exe",
                                             "install C:\\Temp\\6f1c\\update.exe"};
    std::string document = kCurrent;
    for (const char* version : {"2.0.0.0 ", "2.0.0.1", "1.9.9.9"}) {
        std::string changed = document;
        changed.replace(changed.find("2.0.0.0"), 7, version);
        Outcome outcome = RunWith(Serving(changed));
        EXPECT_TRUE(outcome.result) << version;
        // The plug-in is not asked, and nothing is notified after an update.
        EXPECT_EQ(outcome.view.events, Then(kFetch, update)) << version;
        EXPECT_EQ(outcome.view.progress, (std::vector<int>{10, 20, 20, 30, 80, 90, 100})) << version;
        EXPECT_EQ(outcome.view.statuses,
                  (std::vector<std::string>{"checking_version", "downloading_version_info", "downloading_new_version",
                                            "installing_new_version", "update_finished"}));
    }

    FakeSteps oldPlugin = Serving(kCurrent);
    oldPlugin.pluginCurrent = false;
    Outcome plugin = RunWith(oldPlugin);
    EXPECT_TRUE(plugin.result);
    // An outdated plug-in alone leads to the same update steps, right after the plug-in check.
    EXPECT_EQ(plugin.view.events, Then(Then(kFetch, {"plugin 3.1"}), update));
}

TEST(UpdateFlow, FailuresEndTheRunWithoutNotification) {
    // Client version 1.0 differs from the current one, so these runs take the update path.
    const std::string outdated = "<version><plugin version=\"3.1\"/><thin_client version=\"1.0\" "
                                 "download_url=\"http://h/update.exe\"/></version>";
    struct Case {
        const char* what;
        FakeSteps steps;
        std::vector<std::string> lastEvents;
    } cases[] = {
        {"not XML", Serving("<html><body>busy</body></html"), {kFetch.back()}},
        {"no download_url although current",
         Serving("<version><plugin version=\"3.1\"/><thin_client version=\"2.0.0.0\"/></version>"),
         {kFetch.back()}},
        {"installer not downloaded", Serving(outdated, false), {"get http://h/update.exe > C:\\Temp\\6f1c\\update.exe"}},
        {"installer not run", [&] {
             FakeSteps s = Serving(outdated);
             s.installerRuns = false;
             return s;
         }(),
         {"install C:\\Temp\\6f1c\\update.exe"}},
        {"stopped during the document's transfer", [&] {
             FakeSteps s = Serving(kCurrent);
             s.stopDuringDownload = true;
             return s;
         }(),
         {kFetch.back()}},
    };
    for (auto& c : cases) {
        Outcome outcome = RunWith(c.steps);
        EXPECT_FALSE(outcome.result) << c.what;
        ASSERT_FALSE(outcome.view.events.empty()) << c.what;
        // Only the last step is compared, because it shows where the run stopped; in none of these
        // cases is it notify.
        EXPECT_EQ(outcome.view.events.back(), c.lastEvents.back()) << c.what;
    }
}
