#pragma once
#include <string>
#include <vector>

#include "thinclient/update/UpdateContext.h"

// The client's own version, compared byte for byte with the version document's.
inline constexpr char kClientVersion[] = "2.0.0.0";

// The system services an update run is made of; the Windows build supplies the real ones.
class UpdateSteps {
public:
    virtual ~UpdateSteps() = default;
    // The configured version document address as 8-bit text.
    virtual std::string VersionAddress() = 0;
    // The user's temporary folder + "\" + a fresh UUID text; empty when either is missing.
    virtual std::string MakeTempFolder() = 0;
    virtual std::string GetParentFolder(const std::string& path) = 0;
    virtual bool CreateFolderPath(const std::string& path) = 0;
    virtual bool DownloadToFile(const std::string& path, const std::string& url, ProgressScale& target) = 0;
    virtual bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) = 0;
    virtual bool IsPluginCurrent(const std::string& pluginVersion) = 0;
    virtual bool RunInstaller(UpdateContext& context) = 0;
    virtual bool NotifyPlatform() = 0;
};

// Reads the fetched document into the context's three values; false when it is unreadable.
bool ReadVersionDocument(UpdateContext& context, UpdateSteps& steps);

// One update run: true when the client may go on (current, updated, or no version document
// to be had), false when the update failed or was stopped.
bool RunUpdateFlow(UpdateContext& context, UpdateSteps& steps);
