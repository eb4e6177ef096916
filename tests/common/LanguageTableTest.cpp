/*
 * Tests the language text table: picking a section from a locale number, the line rules of the
 * text resource, which section wins when a name repeats, each load failure with its one debug
 * line, and the effect of a zero unit and of a second load. Each test builds resource bytes in
 * their stored form and loads them into a TextManager whose debug lines are captured. GetText
 * returning the key itself is how the tests detect a missing entry.
 */
#include "common/LanguageTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lang::Text;
using lang::TextManager;

namespace {

// Resource bytes as the resource compiler stores them: BOM, UTF-16LE, no terminator.
std::vector<unsigned char> Resource(const Text& body) {
    Text all = u"\xFEFF" + body;
    std::vector<unsigned char> bytes;
    for (char16_t c : all) {
        // Low byte first, as UTF-16LE: the BOM 0xFEFF becomes FF FE, the same bytes the failure
        // cases start with.
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
    return bytes;
}

struct Loaded {
    std::vector<std::string> debug;
    // debug is declared before manager, so the vector exists by the time the sink captures it.
    TextManager manager{[this](const char* line) { debug.push_back(line); }};
    bool ok = false;
    Loaded(const Text& body, const Text& language = u"english") {
        auto bytes = Resource(body);
        ok = manager.LoadTexts(bytes.data(), bytes.size(), language);
    }
};

}  // namespace

TEST(LanguageTable, PicksSectionFromLocale) {
    struct { uint32_t lcid; const char* language; } cases[] = {
        {0x0404, "t_chinese"}, {0x0C04, "t_chinese"}, {0x0804, "s_chinese"}, {0x1004, "s_chinese"},
        {0x0411, "english"},   {0x0409, "english"},   {0x0412, "english"},   {0x10804, "english"},
    };
    // 0x10804 shares its low 16 bits with 0x0804 yet must give english, so the whole number is
    // compared.
    for (auto& c : cases) EXPECT_STREQ(lang::LanguageForLocale(c.lcid), c.language) << std::hex << c.lcid;
}

TEST(LanguageTable, ParsesLinesByTheResourceRules) {
    Loaded t(u"[[english]]\r\n"
             u"  title = x\r\n"
             u"quoted=\"  In quotes \"\r\n"
             u"two=a=b\r\n"
             u"=no key\r\n"
             u"novalue=\r\n"
             u"no equals sign\r\n"
             u"\tdup=first\r\n"
             u"dup=second\n"
             u"\r\n"
             u"last=no line end");
    ASSERT_TRUE(t.ok);
    // Leading blanks are trimmed from a key, trailing ones kept; quotes are stripped and their
    // padding trimmed; the first = splits; an empty key or value drops the line; a repeated key
    // keeps its first text.
    struct { const char16_t* key; const char16_t* text; } cases[] = {
        {u"title ", u"x"},      {u"title", u"title"},    {u"quoted", u"In quotes"},
        {u"two", u"a=b"},       {u"", u""},              {u"novalue", u"novalue"},
        {u"dup", u"first"},     {u"last", u"no line end"}, {u"missing_key", u"missing_key"},
    };
    for (auto& c : cases) EXPECT_EQ(t.manager.GetText(c.key), Text(c.text));
    // Five pairs survive: "title ", quoted, two, dup and last.
    EXPECT_EQ(t.manager.Sections().at(u"english")->size(), 5u);
    EXPECT_EQ(t.debug, std::vector<std::string>{"Plugin text init end"});
}

TEST(LanguageTable, RepeatedSectionKeepsTheFirstAndPairsBeforeAnySectionAreIgnored) {
    // Single brackets name a section here as double ones did above; "[]" opens a section with an
    // empty name.
    Loaded t(u"orphan=1\r\n[english]\r\na=1\r\n[s_chinese]\r\na=2\r\n[english]\r\na=3\r\nb=4\r\n[]\r\nc=5\r\n",
             u"english");
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.manager.GetText(u"a"), u"1");
    // b belongs to the repeated english section, which is dropped whole.
    EXPECT_EQ(t.manager.GetText(u"b"), u"b");
    EXPECT_EQ(t.manager.GetText(u"orphan"), u"orphan");
    EXPECT_EQ(t.manager.Sections().size(), 3u);  // english, s_chinese and the empty name
}

TEST(LanguageTable, ReportsEachFailure) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool dataMissing;
        bool initialised;
        // Two bytes hold only a BOM, five bytes are an odd count, and only the cases that got past
        // the size checks count as initialised.
        const char* debug;
    } cases[] = {
        {"missing", {}, true, false, "Load Language resource buffer error"},
        {"two bytes", {0xFF, 0xFE}, false, false, "Language resource size too small"},
        {"five bytes", {0xFF, 0xFE, 'a', 0, 'b'}, false, false,
         "Load Language resource size error, the text should be unicode."},
        {"no section", Resource(u"a=b\r\n"), false, true, nullptr},
        {"language missing", Resource(u"[s_chinese]\r\na=b\r\n"), false, true, "Language texts parse error"},
    };
    for (auto& c : cases) {
        std::vector<std::string> debug;
        TextManager manager([&](const char* line) { debug.push_back(line); });
        bool ok = manager.LoadTexts(c.dataMissing ? nullptr : c.bytes.data(), c.bytes.size(), u"english");
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(manager.Initialised(), c.initialised) << c.name;
        // No failure leaves a section selected.
        EXPECT_FALSE(manager.HasSelection()) << c.name;
        EXPECT_EQ(manager.GetText(u"a"), u"a") << c.name;
        EXPECT_EQ(debug, c.debug ? std::vector<std::string>{c.debug} : std::vector<std::string>{}) << c.name;
    }
}

TEST(LanguageTable, ZeroUnitEndsTheTextAndSecondLoadReadsNothing) {
    // Everything after the zero unit is ignored, so b is never read.
    Loaded t(Text(u"[english]\r\na=1\r\n") + u'\0' + u"b=2\r\n");
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.manager.GetText(u"b"), u"b");
    auto other = Resource(u"[english]\r\na=changed\r\n");
    // The second load reports success yet keeps the first texts until Clear.
    EXPECT_TRUE(t.manager.LoadTexts(other.data(), other.size(), u"english"));
    EXPECT_EQ(t.manager.GetText(u"a"), u"1");
    t.manager.Clear();
    EXPECT_FALSE(t.manager.Initialised());
    EXPECT_EQ(t.manager.GetText(u"a"), u"a");
    EXPECT_EQ(t.debug.back(), "Plugin text destroyed");
}
