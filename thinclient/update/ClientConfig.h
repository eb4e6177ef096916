#pragma once
// The three portal addresses of "wendlow.data", read once at start-up, read-only afterwards.
#include <functional>
#include <string>

struct ClientConfig {
    std::u16string version;
    std::u16string pm;
    std::u16string entry;
    // Optional: SHA-256 thumbprints of the certificates an update installer may be signed with.
    std::u16string publisher;
    bool loaded = false;
};

// Reads one key of section "GENERAL"; the empty text when the key is missing.
using ProfileReader = std::function<std::u16string(const char16_t* key)>;

// Fills the record from the reader: true when "version", "entry" and "pm" all have values;
// "publisher" is read after them and may be missing.
// Values are cut to 1023 characters; exactly "null" stands for the empty text.
bool FillClientConfig(ClientConfig& config, const ProfileReader& read);

// The process-wide record, published before it is loaded.
ClientConfig* TheClientConfig();
void PublishClientConfig(ClientConfig* config);
