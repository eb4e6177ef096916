/*
 * Drives one update run through UpdateSteps. It fetches the version document into a fresh
 * temporary folder and compares the document's versions with the client's and the plug-in's. When
 * either differs, it downloads the installer and runs it. Before each step it sets the context's
 * offset and scale, so a transfer fills its own stretch of the bar. Any path with nothing to
 * update ends in Finish.
 */
#include "thinclient/update/UpdateFlow.h"

#include "thinclient/update/VersionDocument.h"

namespace {

// The result of the run is whatever NotifyPlatform returns.
bool Finish(UpdateContext& context, UpdateSteps& steps) {
    context.SetProgress(1.0);
    context.SetStatusText("checking_finished");
    return steps.NotifyPlatform();
}

}  // namespace

bool ReadVersionDocument(UpdateContext& context, UpdateSteps& steps) {
    std::vector<char> bytes;
    if (!steps.ReadWholeFile(context.version_document_path, bytes)) return false;
    // The parser needs text ending in a 0 byte and parses it in place.
    bytes.push_back('\0');
    VersionInfo info;
    bool ok = ParseVersionDocument(bytes.data(), info);
    // Copied even when parsing fails, in which case the parser's reset leaves them empty.
    context.plugin_version = info.plugin_version;
    context.client_version = info.client_version;
    context.download_url = info.download_url;
    return ok;
}

bool RunUpdateFlow(UpdateContext& context, UpdateSteps& steps) {
    // The document transfer fills the stretch from 0.1 to 0.2.
    context.offset = 0.1;
    context.scale = 0.1;
    context.SetProgress(0.1);
    context.SetStatusText("checking_version");

    std::string address = steps.VersionAddress();
    // Without a folder name of its own the run must not write into the temporary folder
    // itself (nor delete it afterwards): the document then counts as not fetched.
    context.temp_folder = steps.MakeTempFolder();
    bool fetched = false;
    if (!context.temp_folder.empty()) {
        steps.CreateFolderPath(context.temp_folder);
        context.version_document_path = context.temp_folder + "\\version.xml";
        fetched = steps.DownloadToFile(context.version_document_path, address, context);
    }
    // A stop is checked before a failed fetch is taken to mean that no document can be had.
    if (context.StopRequested()) return false;
    if (!fetched) return Finish(context, steps);

    context.SetProgress(0.2);
    context.SetStatusText("downloading_version_info");
    if (!ReadVersionDocument(context, steps)) return false;

    // An update is due when the client version text differs from the document's or when the
    // plug-in is not current.
    bool updateNeeded = context.client_version != kClientVersion || !steps.IsPluginCurrent(context.plugin_version);
    if (context.StopRequested()) return false;
    if (!updateNeeded) return Finish(context, steps);

    if (context.dialog) context.dialog->ShowDialog();
    // The installer transfer fills the stretch from 0.3 to 0.8.
    context.offset = 0.3;
    context.scale = 0.5;
    context.SetProgress(0.3);
    context.SetStatusText("downloading_new_version");
    context.installer_path = context.temp_folder + "\\update.exe";
    steps.CreateFolderPath(steps.GetParentFolder(context.installer_path));
    if (!steps.DownloadToFile(context.installer_path, context.download_url, context)) return false;

    context.offset = 0.9;
    // A scale of 0 gives the installer step no stretch of its own; only the fixed 0.9 and 1.0 are
    // shown.
    context.scale = 0;
    context.SetProgress(0.9);
    context.SetStatusText("installing_new_version");
    if (!steps.RunInstaller(context)) return false;

    context.SetProgress(1.0);
    context.SetStatusText("update_finished");
    return true;
}
