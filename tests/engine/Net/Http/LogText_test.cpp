/*
 * Checks how LogText turns untrusted text into something that can go on a log line. The tests run
 * from escaping alone, through short bodies shown whole, to long bodies cut at kBodyBytes and
 * closed with a size and a hash. Redaction of token values is checked on both sides of that limit,
 * since a cut must not let part of a token through.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Crypto/Crypto.h"
#include "engine/Net/Http/LogText.h"

namespace Engine::Testing {
namespace {

using namespace std::string_literals;

TEST(LogTextTest, ControlCharactersAndBrokenUtf8ShowEscaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The s suffix on the second text keeps the bytes after the embedded NUL; a plain literal
    // would end there. In the last case the lone \xff and the unfinished \xe2\x82 each become one
    // U+FFFD.
    const Case cases[] = {
        {"plain text, \"quoted\" and \\ kept", "plain text, \"quoted\" and \\ kept"},
        {"bundle\0name"s, "bundle\\0name"},
        {"one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},
        {"bell\a escape\x1b[31m del\x7f", "bell\\x07 escape\\x1B[31m del\\x7F"},
        {"c1 \xc2\x85 \xc2\x9b", "c1 \\u0085 \\u009B"},
        {"kept \xc2\xa0 \xe2\x82\xac \xf0\x9f\x8e\xb2", "kept \xc2\xa0 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
        {"broken \xff utf-8 \xe2\x82", "broken \xef\xbf\xbd utf-8 \xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(LogText::Escaped(c.text), c.shown);
    }
}

TEST(LogTextTest, AShortBodyIsShownWholeRedactedAndEscaped) {
    EXPECT_EQ(LogText::Excerpt(R"({"value":3,"chest_jwt":"SECRET"})"), R"({"value":3,"chest_jwt":"<redacted>"})");
    EXPECT_EQ(LogText::Excerpt("Not\0Found\n"s), "Not\\0Found\\n");
    // The limit is inclusive: a body of exactly kBodyBytes gets no size or hash suffix.
    const std::string limit(LogText::kBodyBytes, 'x');
    EXPECT_EQ(LogText::Excerpt(limit), limit);
}

TEST(LogTextTest, ALongBodyShowsItsStartItsSizeAndItsHash) {
    const std::string body = R"({"intent_jwt":"SECRET","value":")" + std::string(15u << 20, 'x');
    const std::string shown = LogText::Excerpt(body);
    // The slack of 100 covers the suffix, about 45 bytes here, and the 4 bytes by which <redacted>
    // is longer than SECRET.
    EXPECT_LT(shown.size(), LogText::kBodyBytes + 100);
    EXPECT_EQ(shown.rfind(R"({"intent_jwt":"<redacted>","value":"xxx)", 0), 0u) << shown.substr(0, 80);
    // The hash covers the raw body, before redaction and cutting, and its first 16 hex digits are
    // shown.
    const std::string hash = Engine::Crypto::ToHex(Engine::Crypto::Sha256(body)).substr(0, 16);
    EXPECT_TRUE(shown.ends_with("x... (" + std::to_string(body.size()) + " bytes, sha256 " + hash + ")")) << shown.substr(shown.size() - 80);
    EXPECT_EQ(shown.find("SECRET"), std::string::npos);
}

TEST(LogTextTest, TheCutNeverSplitsACharacterNorLeavesAHalfToken) {
    // A four-byte character across the cut is left out whole.
    const std::string body = std::string(LogText::kBodyBytes - 2, 'a') + "\xf0\x9f\x8e\xb2" + std::string(10, 'b');
    const std::string shown = LogText::Excerpt(body);
    EXPECT_EQ(shown.substr(0, shown.find("...")), std::string(LogText::kBodyBytes - 2, 'a'));
    // A token cut short is still redacted.
    const std::string token = std::string(LogText::kBodyBytes - 20, ' ') + R"({"token":"0123456789abcdefghijklmnop"})";
    const std::string cut = LogText::Excerpt(token);
    EXPECT_EQ(cut.find("0123"), std::string::npos) << cut.substr(LogText::kBodyBytes - 30);
    EXPECT_NE(cut.find("\"token\":\"<redacted>\""), std::string::npos);
}

} // namespace
} // namespace Engine::Testing
