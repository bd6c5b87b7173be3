/*
 * Checks the JSON reader and writer against each other and against exact text. MustParse serves
 * the valid input, which is read, written and read again to compare values; the malformed cases
 * call Parse directly to see the message, line and column. Integers and reals are separate kinds
 * of number, so the kind is checked as well as the value.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

using platform::json::Parse;
using platform::json::ParseError;
using platform::json::Value;
using platform::json::Write;

namespace {

// A parse failure is recorded, but the caller still gets the value back and goes on.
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
    // 1.5e3 equals 1500 but is written with a fraction and an exponent, so it counts as a real.
    EXPECT_FALSE(z.Items()[3].IsInteger());
    EXPECT_EQ(z.Items()[3].AsNumber(), 1500);
    EXPECT_EQ(doc.Find("s")->AsString(), "tab\t quote\" back\\ é 🐄 €");
    for (int indent : {0, 2}) EXPECT_EQ(MustParse(Write(doc, indent)), doc) << indent;
    EXPECT_EQ(Write(MustParse(R"({"a":[1,{"b":null}],"c":"\u0001"})"), 0),
              R"({"a":[1,{"b":null}],"c":"\u0001"})");
    // Without an indent argument the writer uses two spaces a level.
    EXPECT_EQ(Write(MustParse(R"({"a":[1]})")), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, WritesRealsAsRealsAndNonFiniteAsNull) {
    // A real that happens to be whole must read back as a real, not as an integer.
    Value doc = Value::Array();
    doc.Push(Value(1.0));
    doc.Push(Value(-1500.0));
    doc.Push(Value(0.1f));
    doc.Push(Value(int64_t{1}));
    // 0.1f is widened to double before it is written, hence the long digits, which read back to
    // the same value. The real 1.0 keeps its fraction, while the integer 1 has none.
    EXPECT_EQ(Write(doc, 0), "[1.0,-1500.0,0.10000000149011612,1]");
    Value back = MustParse(Write(doc, 0));
    EXPECT_EQ(back, doc);
    EXPECT_FALSE(back.Items()[0].IsInteger());
    EXPECT_EQ(back.Items()[0].AsNumber(), 1.0);
    EXPECT_FALSE(back.Items()[1].IsInteger());
    EXPECT_EQ(back.Items()[2].AsNumber(), static_cast<double>(0.1f));
    EXPECT_TRUE(back.Items()[3].IsInteger());

    // JSON has no NaN or infinity; the writer gives null, which any reader accepts.
    Value odd = Value::Object();
    odd.Add("nan", Value(std::numeric_limits<double>::quiet_NaN()));
    odd.Add("inf", Value(std::numeric_limits<double>::infinity()));
    odd.Add("-inf", Value(-std::numeric_limits<double>::infinity()));
    std::string text = Write(odd, 0);
    EXPECT_EQ(text, R"({"nan":null,"inf":null,"-inf":null})");
    EXPECT_TRUE(MustParse(text).Find("inf")->IsNull());
}

TEST(Json, RefusesMalformedTextSayingWhere) {
    struct Case {
        const char* text;
        const char* says;  // a part of the message
        int line, column;
    };
    // Lines and columns count from 1. In "[01]" the 0 is already a complete number, so the reader
    // stops at the 1 in column 3, where it wants a bracket. "[1, 2" has five characters, and its
    // error lies just past them, in column 6.
    const Case cases[] = {
        {"", "unexpected end of the text", 1, 1},
        {"{\"a\": 1,\n \"b\" 2}", "expected ':'", 2, 6},
        {"[1, 2", "unterminated array", 1, 6},
        {"{\"a\": [1], ", "unterminated object", 1, 12},
        {"{\"a\": tru}", "invalid literal", 1, 10},
        {"[01]", "expected ']'", 1, 3},
        {"[1.]", "invalid number", 1, 4},
        {"1e999", "number overflow", 1, 5},
        {"\"abc", "unterminated string", 1, 5},
        {"\"a\nb\"", "control character", 1, 3},
        {"\"\\x\"", "forbidden character after backslash", 1, 3},
        {"\"\\ud83d\"", "surrogate", 1, 8},
        {"\"\xC3\x28\"", "ill-formed UTF-8", 1, 3},
        {"{} {}", "expected end of input", 1, 4},
        {"{1: 2}", "expected string literal", 1, 2},
    };
    for (const Case& c : cases) {
        Value v;
        ParseError error;
        ASSERT_FALSE(Parse(c.text, &v, &error)) << c.text;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << ": " << error.message;
        EXPECT_EQ(error.message.find("json.exception"), std::string::npos) << error.message;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
    }
    // The 257th bracket is refused for its depth before the missing ends matter. Exactly 256
    // levels, properly closed, are accepted below.
    std::string deep(300, '[');
    Value v;
    ParseError error;
    EXPECT_FALSE(Parse(deep, &v, &error));
    EXPECT_EQ(error.Describe(), "line 1, column 257: nesting deeper than 256");
    EXPECT_TRUE(Parse(std::string(256, '[') + std::string(256, ']'), &v, &error));
}

}  // namespace
