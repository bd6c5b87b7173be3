/*
 * Turns JSON text into a tree of Value nodes and writes such a tree back as text. Parse runs the
 * library's event reader over the text with a Builder as handler, which stores each value in the
 * innermost open container, or as the root when none is open. When reading stops early, the byte
 * offset comes from the reader or, for excess depth, from a second scan, and Locate turns it into
 * line and column. Write goes the other way, copying the tree into a temporary library document
 * that does the formatting.
 */
#include "platform/json.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform::json {

// Scans in member order, so the first of two equal keys wins. The pointer leads into members_ and
// may dangle once another member is added.
const Value* Value::Find(std::string_view key) const {
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// The reference is to the stored copy and holds until a later Push makes the vector reallocate.
// The node's type is neither checked nor changed.
Value& Value::Push(Value v) {
    items_.push_back(std::move(v));
    return items_.back();
}

Value& Value::Add(std::string key, Value v) {
    members_.emplace_back(std::move(key), std::move(v));
    return members_.back().second;
}

// Arrays and objects compare element by element in stored order, so {"a":1,"b":2} and
// {"b":2,"a":1} are unequal.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return bool_ == o.bool_;
        case Type::Number:
            // Two integers compare as 64-bit values because doubles merge neighbours above 2^53:
            // 9007199254740992 and 9007199254740993 would look equal. An integer and a real
            // compare as doubles, so 1 equals 1.0.
            if (integral_ && o.integral_) return integer_ == o.integer_;
            return number_ == o.number_;
        case Type::String:
            return string_ == o.string_;
        case Type::Array:
            return items_ == o.items_;
        case Type::Object:
            return members_ == o.members_;
    }
    return false;
}

const char* Value::TypeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "a boolean";
        case Type::Number:
            return "a number";
        case Type::String:
            return "a string";
        case Type::Array:
            return "an array";
        case Type::Object:
            return "an object";
    }
    return "?";
}

std::string ParseError::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace {

using Doc = nlohmann::ordered_json;

constexpr int kMaxDepth = 256;

void Locate(std::string_view text, size_t offset, ParseError* error) {
    error->offset = std::min(offset, text.size());
    error->line = 1;
    error->column = 1;
    for (size_t i = 0; i < error->offset; ++i) {
        if (text[i] == '\n') {
            ++error->line;
            error->column = 1;
        } else {
            ++error->column;
        }
    }
}

// Where the text first opens its (kMaxDepth + 1)-th nested array or object, skipping strings.
size_t TooDeepAt(std::string_view text) {
    // Brackets are counted without matching their kinds. That is enough because Parse calls this
    // after the reader has accepted everything before the bracket that went too deep.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character as well, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The library's messages, with the usual case of a cut-off file said plainly.
std::string Reword(std::string message) {
    // Matches fragments of the library's own wording, so a change in that wording would let
    // messages through unchanged. The first match decides.
    auto has = [&](const char* part) { return message.find(part) != std::string::npos; };
    if (has("missing closing quote")) return "unterminated string";
    if (has("unexpected end of input")) {
        if (has("while parsing array")) return "unterminated array";
        if (has("while parsing object")) return "unterminated object";
        return "unexpected end of the text";
    }
    return message;
}

// Builds our document model straight from the library's reader: numbers keep whether they were
// written as integers, objects keep every member in the order read.
class Builder {
  public:
    using number_integer_t = Doc::number_integer_t;
    using number_unsigned_t = Doc::number_unsigned_t;
    using number_float_t = Doc::number_float_t;
    using string_t = Doc::string_t;
    using binary_t = Doc::binary_t;

    // The root is borrowed and must outlive the builder. The reader calls the handlers below in
    // text order, and a handler that returns false stops it.
    explicit Builder(Value* root) : root_(root) {}

    bool null() { return Leaf(Value()); }
    bool boolean(bool v) { return Leaf(Value(v)); }
    bool number_integer(number_integer_t v) { return Leaf(Value(static_cast<int64_t>(v))); }
    bool number_unsigned(number_unsigned_t v) {
        // Integers above the signed range become reals: 9223372036854775807 stays an integer,
        // while 9223372036854775808 is kept as a double and IsInteger answers false.
        if (v <= static_cast<number_unsigned_t>(INT64_MAX))
            return Leaf(Value(static_cast<int64_t>(v)));
        return Leaf(Value(static_cast<double>(v)));
    }
    bool number_float(number_float_t v, const string_t&) { return Leaf(Value(v)); }
    bool string(string_t& v) { return Leaf(Value(std::move(v))); }
    bool binary(binary_t&) { return false; }  // not produced by the text reader
    bool start_object(size_t) { return Open(Value::Object()); }
    bool key(string_t& k) {
        // Held until the member's value arrives. In {"a":{"b":1}} the inner object takes "a" as it
        // opens, before "b" overwrites it.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Value::Array()); }
    bool end_array() { return Close(); }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        // The library's text reads "[json.exception.KIND.ID] parse error at line L, column C:
        // message"; we keep the message and say where ourselves.
        std::string what = ex.what();
        size_t at = what.find("] ");
        if (at != std::string::npos) what.erase(0, at + 2);
        // Other kinds of error, such as a number out of range, carry no position prefix; cutting
        // them at the first colon could lose part of the message.
        if (what.rfind("parse error", 0) == 0) {
            size_t colon = what.find(": ");
            if (colon != std::string::npos) what.erase(0, colon + 2);
        }
        message_ = Reword(what);
        position_ = position;
        failed_ = true;
        return false;
    }

    bool failed() const { return failed_; }
    bool tooDeep() const { return tooDeep_; }
    const std::string& message() const { return message_; }
    size_t position() const { return position_; }

  private:
    // Scalars are complete on arrival, so they are stored without touching the stack of open
    // containers.
    bool Leaf(Value v) {
        Put(std::move(v));
        return true;
    }
    // Stores the value where it belongs and returns its address in the tree, which Open needs for
    // containers.
    Value* Put(Value v) {
        if (open_.empty()) {
            *root_ = std::move(v);
            return root_;
        }
        Value* top = open_.back();
        return top->IsArray() ? &top->Push(std::move(v)) : &top->Add(std::move(key_), std::move(v));
    }
    bool Open(Value v) {
        // Checked before storing, with the same limit as TooDeepAt, so that both agree on the
        // offending bracket. Stopping here does not go through parse_error, hence the separate
        // flag.
        if (static_cast<int>(open_.size()) >= kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        // The stack must hold the address of the stored node, not of the local value, or children
        // would be added to a temporary.
        open_.push_back(Put(std::move(v)));
        return true;
    }
    bool Close() {
        // The reader reports an end only for a container it has started, so the stack is not empty
        // here.
        open_.pop_back();
        return true;
    }

    Value* root_;
    // Path from the root to the innermost open container. The pointers stay valid because only the
    // last one grows: a container gets no new sibling while it is open, so the vector holding it
    // does not reallocate.
    std::vector<Value*> open_;
    std::string key_;
    bool failed_ = false;
    bool tooDeep_ = false;
    std::string message_;
    size_t position_ = 0;
};

// Copies the whole subtree, one call per nesting level.
Doc ToDoc(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.AsBool();
        case Value::Type::Number:
            // Integers take their own path so that 1 is written as "1" and large values keep all
            // their digits; a real 1 is written as "1.0".
            if (v.IsInteger()) return v.AsInteger();
            return v.AsNumber();
        case Value::Type::String:
            return v.AsString();
        case Value::Type::Array: {
            Doc out = Doc::array();
            for (const Value& item : v.Items()) out.push_back(ToDoc(item));
            return out;
        }
        case Value::Type::Object: {
            Doc out = Doc::object();
            // A key held twice (only Parse makes such objects) is written once, with the first
            // value, which is the one Find answers.
            for (const auto& [key, item] : v.Members())
                if (!out.contains(key)) out[key] = ToDoc(item);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

// Builds into a local tree, so the caller's value is left as it was on failure. A null error
// pointer is allowed and skips the work of locating the problem.
bool Parse(std::string_view text, Value* out, ParseError* error) {
    Value v;
    Builder builder(&v);
    // The reader is strict by default: anything but whitespace after the first value is an error.
    bool ok = Doc::sax_parse(text.begin(), text.end(), &builder);
    if (ok) {
        *out = std::move(v);
        return true;
    }
    if (error) {
        if (builder.tooDeep()) {
            error->message = "nesting deeper than " + std::to_string(kMaxDepth);
            Locate(text, TooDeepAt(text), error);
        } else {
            // The reader's position is a count of bytes read, so position 5 means the byte at
            // offset 4; 0 stays 0.
            error->message = builder.failed() ? builder.message() : "malformed JSON";
            // The library counts the offending byte as read.
            Locate(text, builder.position() > 0 ? builder.position() - 1 : 0, error);
        }
    }
    return false;
}

// The library breaks lines even at indent 0, so zero and negative values are passed as -1, its
// setting for a single line.
std::string Write(const Value& value, int indent) {
    // Invalid UTF-8 in a string is written as U+FFFD so the output is always JSON.
    return ToDoc(value).dump(indent > 0 ? indent : -1, ' ', false, Doc::error_handler_t::replace);
}

}  // namespace platform::json
