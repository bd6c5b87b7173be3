#include "platform/json.h"

#include <gtest/gtest.h>

using platform::json::Parse;
using platform::json::ParseError;
using platform::json::Value;
using platform::json::Write;

namespace {

Value MustParse(std::string_view text) {
    Value v;
    ParseError error;
    EXPECT_TRUE(Parse(text, &v, &error)) << error.Describe();
    return v;
}

TEST(Json, ReadsWhatItWritesKeepingMemberOrder) {
    Value doc = MustParse(R"( {"z": [1, -2147483648, 9007199254740993, 1.5e3, -0.25],
        "a": {"t": true, "f": false, "n": null},
        "s": "tab\t quote\" back\\ \u00e9 \ud83d\udc04 €", "e": [], "o": {}} )");
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.Members()[0].first, "z");
    EXPECT_EQ(doc.Members()[1].first, "a");
    const Value& z = *doc.Find("z");
    EXPECT_TRUE(z.Items()[1].IsInteger());
    EXPECT_EQ(z.Items()[1].AsInteger(), INT32_MIN);
    EXPECT_EQ(z.Items()[2].AsInteger(), 9007199254740993);  // exact beyond double precision
    EXPECT_FALSE(z.Items()[3].IsInteger());
    EXPECT_EQ(z.Items()[3].AsNumber(), 1500);
    EXPECT_EQ(doc.Find("s")->AsString(), "tab\t quote\" back\\ é 🐄 €");
    for (int indent : {0, 2}) EXPECT_EQ(MustParse(Write(doc, indent)), doc) << indent;
    EXPECT_EQ(Write(MustParse(R"({"a":[1,{"b":null}],"c":"\u0001"})"), 0),
              R"({"a":[1,{"b":null}],"c":"\u0001"})");
    EXPECT_EQ(Write(MustParse(R"({"a":[1]})")), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, RefusesMalformedTextSayingWhere) {
    struct Case {
        const char* text;
        const char* message;
        int line, column;
    };
    const Case cases[] = {
        {"", "unexpected end of the text", 1, 1},
        {"{\"a\": 1,\n \"b\" 2}", "expected ':' after a member name", 2, 6},
        {"[1, 2", "unterminated array", 1, 6},
        {"{\"a\": tru}", "unexpected character", 1, 7},
        {"[01]", "expected ',' or ']' in an array", 1, 3},
        {"[1.]", "malformed number", 1, 4},
        {"1e999", "number out of range", 1, 1},
        {"\"abc", "unterminated string", 1, 5},
        {"\"a\nb\"", "control character in a string", 1, 3},
        {"\"\\x\"", "unknown escape '\\x'", 1, 3},
        {"\"\\ud83d\"", "unpaired surrogate escape", 1, 8},
        {"\"\xC3\x28\"", "invalid UTF-8 in a string", 1, 2},
        {"{} {}", "unexpected text after the JSON value", 1, 4},
        {"{1: 2}", "expected a member name", 1, 2},
    };
    for (const Case& c : cases) {
        Value v;
        ParseError error;
        ASSERT_FALSE(Parse(c.text, &v, &error)) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
    }
    std::string deep(300, '[');
    Value v;
    ParseError error;
    EXPECT_FALSE(Parse(deep, &v, &error));
    EXPECT_EQ(error.message, "nesting deeper than 256");
}

}  // namespace
