/*
 * Checks and stores the configuration values that a caller-supplied reader returns, and keeps one
 * process-wide pointer to the record, which the update code reads through TheClientConfig.
 */
#include "thinclient/update/ClientConfig.h"

namespace {

constexpr size_t kMaxValue = 1023;
ClientConfig* published = nullptr;

std::u16string ReadValue(const ProfileReader& read, const char16_t* key) {
    std::u16string value = read(key);
    // A longer value keeps only its first 1023 units; a 1500-unit address, for example, is cut to
    // 1023.
    if (value.size() > kMaxValue) value.resize(kMaxValue);
    return value;
}

void NullIsEmpty(std::u16string& value) {
    if (value == u"null") value.clear();
}

}  // namespace

bool FillClientConfig(ClientConfig& config, const ProfileReader& read) {
    std::u16string version = ReadValue(read, u"version");
    // The required keys are all checked before any field is written, so a failed fill leaves the
    // record as it was.
    if (version.empty()) return false;
    std::u16string entry = ReadValue(read, u"entry");
    if (entry.empty()) return false;
    std::u16string pm = ReadValue(read, u"pm");
    if (pm.empty()) return false;

    std::u16string publisher = ReadValue(read, u"publisher");

    config.version = std::move(version);
    config.entry = std::move(entry);
    config.pm = std::move(pm);
    config.publisher = std::move(publisher);
    // The "null" check runs after the emptiness checks, so "null" counts as present for a required
    // key but leaves the field empty.
    NullIsEmpty(config.version);
    NullIsEmpty(config.pm);
    NullIsEmpty(config.entry);
    NullIsEmpty(config.publisher);
    config.loaded = true;
    return true;
}

// This is null until PublishClientConfig is called, and callers check for null.
ClientConfig* TheClientConfig() { return published; }
void PublishClientConfig(ClientConfig* config) { published = config; }
