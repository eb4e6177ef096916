/*
 * Pulls the three version values out of the version document with rapidxml, parsing the given
 * buffer in place.
 */
#include "thinclient/update/VersionDocument.h"

#include <rapidxml.hpp>

#include <exception>

namespace {

// A null element counts as missing, so callers can pass a first_node result unchecked. Exactly
// value_size bytes are copied.
bool AttributeValue(rapidxml::xml_node<>* element, const char* name, std::string& value) {
    rapidxml::xml_attribute<>* attribute = element ? element->first_attribute(name) : nullptr;
    if (!attribute) return false;
    value.assign(attribute->value(), attribute->value_size());
    return true;
}

}  // namespace

bool ParseVersionDocument(char* text, VersionInfo& info) {
    // Reset first, so a failure partway leaves no values from an earlier document.
    info = VersionInfo{};
    // The parser reports a malformed document, and a pool it cannot grow, by throwing.
    try {
        rapidxml::xml_document<> document;
        document.parse<rapidxml::parse_default>(text);
        rapidxml::xml_node<>* root = document.first_node("version");
        if (!root) return false;
        if (!AttributeValue(root->first_node("plugin"), "version", info.plugin_version)) return false;
        rapidxml::xml_node<>* client = root->first_node("thin_client");
        if (!AttributeValue(client, "version", info.client_version)) return false;
        if (!AttributeValue(client, "download_url", info.download_url)) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Attributes that are present but empty still fail here.
    return !info.plugin_version.empty() && !info.client_version.empty() && !info.download_url.empty();
}
