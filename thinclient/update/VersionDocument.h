#pragma once
#include <string>

// What the update run takes from the portal's version document.
struct VersionInfo {
    std::string plugin_version;
    std::string client_version;
    std::string download_url;
};

// Parses the document in place (text must end with a 0 byte and is changed): the first
// top-level element "version", its first "plugin" child's "version" and its first
// "thin_client" child's "version" and "download_url". Names match exactly, letter case
// included. False for a document that is not well-formed or lacks a value or has one empty.
bool ParseVersionDocument(char* text, VersionInfo& info);
