#pragma once
#include <atomic>
#include <string>

// What a transfer reports its progress to: one transfer fills the stretch of the whole run
// from offset to offset + scale. A stop request makes the transfer give up.
class ProgressScale {
public:
    virtual ~ProgressScale() = default;
    // value is a fraction of the whole run, 0 to 1.
    virtual void SetProgress(double value) = 0;
    virtual bool StopRequested() const { return false; }

    double scale = 0;
    double offset = 0;
};

enum class MessageIcon { Information, Warning };

// The update dialog as the run sees it. The run calls it from the worker thread.
class UpdateView {
public:
    virtual ~UpdateView() = default;
    virtual void ShowProgress(int percent) = 0;
    virtual void ShowStatusText(const char* key) = 0;
    virtual void ShowDialog() = 0;
    // A box with the language text of key, captioned "title"; returns once it is closed.
    virtual void ShowMessage(const char* key, MessageIcon icon) = 0;
};

// One update run. The worker owns it until it posts its outcome; the UI thread only sets
// the stop request (and its event) meanwhile.
class UpdateContext : public ProgressScale {
public:
    // Sends the dialog the whole percentage (the fractional part cut off).
    void SetProgress(double value) override;
    void SetStatusText(const char* key);
    bool StopRequested() const override { return stopRequested.load(); }

    std::string plugin_version;
    std::string client_version;
    std::string temp_folder;
    std::string version_document_path;
    std::string download_url;
    std::string installer_path;
    UpdateView* dialog = nullptr;

    std::atomic<bool> stopRequested{false};
    // A handle the platform layer waits on beside its own waits; signalled with stopRequested.
    void* stopEvent = nullptr;
};
