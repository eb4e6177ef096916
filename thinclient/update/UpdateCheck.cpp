/*
 * Connects the update flow to the system: SystemSteps implements the UpdateSteps hooks by calling
 * the configuration, file, HTTP, plug-in, installer and notification helpers, and RunUpdateCheck
 * runs RunUpdateFlow with it. RunUpdateFlow decides the order of the steps, and this class only
 * carries each one out.
 */
#include "thinclient/update/UpdateCheck.h"

#include <windows.h>

#include <cstdio>

#include "thinclient/update/AnsiText.h"
#include "thinclient/update/ClientConfig.h"
#include "thinclient/update/HttpTransfer.h"
#include "thinclient/update/Installer.h"
#include "thinclient/update/LocalFiles.h"
#include "thinclient/update/PlatformNotification.h"
#include "thinclient/update/PluginVersion.h"
#include "thinclient/update/UpdateFlow.h"

namespace {

class SystemSteps : public UpdateSteps {
public:
    std::string VersionAddress() override {
        const ClientConfig* config = TheClientConfig();
        // With no published record, the address is empty.
        return config ? ToAnsi(FromUtf16(config->version)) : std::string();
    }
    std::string MakeTempFolder() override {
        std::string temp = GetTempFolder();
        std::string uuid = MakeUuidText();
        // Gives a private folder under the user's temporary folder, named by a new UUID; the
        // result is empty when either part is missing.
        return temp.empty() || uuid.empty() ? std::string() : temp + "\\" + uuid;
    }
    // The "::" prefix reaches the global helper of the same name; without it, the call would
    // recurse into this override.
    std::string GetParentFolder(const std::string& path) override { return ::GetParentFolder(path); }
    bool CreateFolderPath(const std::string& path) override { return ::CreateFolderPath(path); }
    bool DownloadToFile(const std::string& path, const std::string& url, ProgressScale& target) override {
        return ::DownloadToFile(path, url, target);
    }
    bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) override {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return false;
        // The size is found by seeking to the end. A size of zero gives an empty vector and
        // success.
        bool ok = std::fseek(file, 0, SEEK_END) == 0;
        long size = ok ? std::ftell(file) : -1;
        ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
        if (ok) {
            bytes.resize(static_cast<size_t>(size));
            // A short read fails the whole read.
            ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
        }
        std::fclose(file);
        return ok;
    }
    bool IsPluginCurrent(const std::string& pluginVersion) override { return ::IsPluginCurrent(pluginVersion); }
    bool RunInstaller(UpdateContext& context) override { return ::RunInstaller(context); }
    bool NotifyPlatform() override { return ::NotifyPlatform(); }
};

}  // namespace

bool RunUpdateCheck(UpdateContext& context) {
    SystemSteps steps;
    return RunUpdateFlow(context, steps);
}
