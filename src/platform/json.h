// A small JSON document model for the tools that show and edit the game's files; reading and
// writing go through nlohmann-json (kept out of this header). Objects keep their members in the
// order written; numbers keep whether they were written as integers (so 32-bit fields round-trip
// exactly, and a real such as 1.0 is written "1.0" and reads back as a real). Text is UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::json {

class Value {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : type_(Type::Bool), bool_(b) {}
    Value(int v) : Value(static_cast<int64_t>(v)) {}
    Value(int64_t v)
        : type_(Type::Number), integral_(true), integer_(v), number_(static_cast<double>(v)) {}
    Value(double v) : type_(Type::Number), number_(v) {}
    Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
    Value(const char* s) : Value(std::string(s)) {}
    static Value Array() { return Value(Type::Array); }
    static Value Object() { return Value(Type::Object); }

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    // A number written without fraction or exponent that fits 64 bits.
    bool IsInteger() const { return type_ == Type::Number && integral_; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    bool AsBool() const { return bool_; }
    double AsNumber() const { return number_; }
    int64_t AsInteger() const { return integer_; }
    const std::string& AsString() const { return string_; }

    const std::vector<Value>& Items() const { return items_; }
    const std::vector<Member>& Members() const { return members_; }
    // The first member with this key, or null.
    const Value* Find(std::string_view key) const;

    Value& Push(Value v);
    // Appends a member (objects may hold a key twice only through Parse; Add does not check).
    Value& Add(std::string key, Value v);

    bool operator==(const Value& other) const;

    // A short name of the type: "null", "a boolean", "a number", ...
    static const char* TypeName(Type type);

  private:
    explicit Value(Type t) : type_(t) {}

    Type type_ = Type::Null;
    bool bool_ = false;
    bool integral_ = false;
    int64_t integer_ = 0;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

struct ParseError {
    std::string message;
    int line = 1;    // from 1
    int column = 1;  // from 1, in bytes
    size_t offset = 0;

    // "line L, column C: message"
    std::string Describe() const;
};

// Parses exactly one JSON text (surrounding whitespace allowed). Nesting is limited to 256
// levels; strings must be valid UTF-8 with escapes that form whole characters; a number too large
// for a double is refused. On failure `error` says what and where.
bool Parse(std::string_view text, Value* out, ParseError* error);

// `indent` 0 writes everything on one line; otherwise members and items go one per line,
// indented by that many spaces per level. Non-ASCII text is written as it is (invalid UTF-8 as
// U+FFFD). JSON has no NaN or infinity: a non-finite number is written as null.
std::string Write(const Value& value, int indent = 2);

}  // namespace platform::json
