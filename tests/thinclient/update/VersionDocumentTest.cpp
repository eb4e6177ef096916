/*
 * Checks ParseVersionDocument on whole documents: it must return the plug-in version, the client
 * version and the download address, or refuse the document. The cases show that values are kept
 * byte for byte and that attribute and element order do not matter. They also show that the first
 * plugin element is used, entities and character references are decoded to UTF-8, and a byte-order
 * mark is accepted. Element and root names are matched with case.
 */
#include "thinclient/update/VersionDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    bool ok;
    VersionInfo info;
};

// The parser takes a NUL-terminated buffer, so the text is copied and a terminator appended;
// Parsed{} starts the result empty.
Parsed Parse(const std::string& document) {
    std::vector<char> buffer(document.begin(), document.end());
    buffer.push_back('\0');
    Parsed parsed{};
    parsed.ok = ParseVersionDocument(buffer.data(), parsed.info);
    return parsed;
}

}  // namespace

TEST(VersionDocument, ReadsTheThreeValuesOrRefusesTheDocument) {
    // In the entity case, &#233; is expected as its two UTF-8 bytes, and &amp; and &quot; as an
    // ampersand and a double quote.
    struct Case {
        const char* what;
        std::string document;
        // Refused documents include a missing download_url, an empty plug-in version, a truncated
        // document, a character reference without a semicolon, a non-XML reply and an empty file.
        bool ok;
        // Expected values, compared only when ok is true.
        std::string plugin, client, url;
    } cases[] = {
        {"current",
         "<?xml version=\"1.0\"?><version><plugin version=\"1.2.3.4\"/>"
         "<thin_client version=\"2.0.0.0\" download_url=\"http://h/update.exe\"/></version>",
         true, "1.2.3.4", "2.0.0.0", "http://h/update.exe"},
        {"blank kept in the value",
         "<version><plugin version=\"1\"/><thin_client version=\"2.0.0.0 \" download_url=\"u\"/></version>", true,
         "1", "2.0.0.0 ", "u"},
        {"elements in another order, comments and other elements around",
         "<!-- made by the portal --><version><thin_client download_url=\"u\" version=\"2.0.0.1\" extra=\"x\">t"
         "</thin_client><other/><plugin version=\"9\"/><plugin version=\"10\"/></version>",
         true, "9", "2.0.0.1", "u"},
        {"entities and a numeric character reference",
         "<version><plugin version=\"&#233;1\"/><thin_client version=\"1.9.9.9\" "
         "download_url=\"http://h/u.exe?a=1&amp;b=&quot;2&quot;\"/></version>",
         true, "\xC3\xA9" "1", "1.9.9.9", "http://h/u.exe?a=1&b=\"2\""},
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF<version><plugin version=\"1\"/><thin_client version=\"2.0.0.0\" download_url=\"u\"/></version>",
         true, "1", "2.0.0.0", "u"},
        {"root not first top-level element",
         "<other/><version><plugin version=\"1\"/><thin_client version=\"2\" download_url=\"u\"/></version>", true,
         "1", "2", "u"},
        {"missing download_url",
         "<version><plugin version=\"1\"/><thin_client version=\"2.0.0.0\"/></version>", false, "", "", ""},
        {"empty plug-in version",
         "<version><plugin version=\"\"/><thin_client version=\"2.0.0.0\" download_url=\"u\"/></version>", false, "",
         "", ""},
        {"element named Plugin",
         "<version><Plugin version=\"1\"/><thin_client version=\"2.0.0.0\" download_url=\"u\"/></version>", false, "",
         "", ""},
        {"root named Version",
         "<Version><plugin version=\"1\"/><thin_client version=\"2.0.0.0\" download_url=\"u\"/></Version>", false, "",
         "", ""},
        {"not XML", "HTTP/1.1 200 OK\r\n\r\nthin_client=2.0.0.0", false, "", "", ""},
        {"cut short", "<version><plugin version=\"1\"/><thin_client version=\"2.0", false, "", "", ""},
        {"character reference without semicolon",
         "<version><plugin version=\"&#233\"/><thin_client version=\"2\" download_url=\"u\"/></version>", false, "",
         "", ""},
        {"empty file", "", false, "", "", ""},
    };
    // For refused documents only the result is checked and info is not inspected.
    for (const Case& c : cases) {
        Parsed parsed = Parse(c.document);
        EXPECT_EQ(parsed.ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(parsed.info.plugin_version, c.plugin) << c.what;
            EXPECT_EQ(parsed.info.client_version, c.client) << c.what;
            EXPECT_EQ(parsed.info.download_url, c.url) << c.what;
        }
    }
}
