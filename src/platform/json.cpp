#include "platform/json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/number_text.h"

namespace platform::json {

const Value* Value::Find(std::string_view key) const {
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

Value& Value::Push(Value v) {
    items_.push_back(std::move(v));
    return items_.back();
}

Value& Value::Add(std::string key, Value v) {
    members_.emplace_back(std::move(key), std::move(v));
    return members_.back().second;
}

bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return bool_ == o.bool_;
        case Type::Number:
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

constexpr int kMaxDepth = 256;

class Parser {
  public:
    Parser(std::string_view text, ParseError* error) : s_(text), error_(error) {}

    bool Document(Value* out) {
        Space();
        if (!Parse(out, 0)) return false;
        Space();
        if (pos_ != s_.size()) return Fail("unexpected text after the JSON value");
        return true;
    }

  private:
    bool Fail(const std::string& message) {
        if (error_) {
            error_->message = message;
            error_->offset = pos_;
            error_->line = 1;
            error_->column = 1;
            for (size_t i = 0; i < pos_ && i < s_.size(); ++i) {
                if (s_[i] == '\n') {
                    ++error_->line;
                    error_->column = 1;
                } else {
                    ++error_->column;
                }
            }
        }
        return false;
    }

    void Space() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    bool Literal(const char* word, Value v, Value* out) {
        size_t n = std::strlen(word);
        if (s_.substr(pos_, n) != word) return Fail("unexpected character");
        pos_ += n;
        *out = std::move(v);
        return true;
    }

    bool Parse(Value* out, int depth) {
        if (depth > kMaxDepth) return Fail("nesting deeper than " + std::to_string(kMaxDepth));
        if (pos_ >= s_.size()) return Fail("unexpected end of the text");
        char c = s_[pos_];
        switch (c) {
            case 'n':
                return Literal("null", Value(), out);
            case 't':
                return Literal("true", Value(true), out);
            case 'f':
                return Literal("false", Value(false), out);
            case '"': {
                std::string text;
                if (!String(&text)) return false;
                *out = Value(std::move(text));
                return true;
            }
            case '[':
                return Array(out, depth);
            case '{':
                return Object(out, depth);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
                return Fail(std::string("unexpected character '") + c + "'");
        }
    }

    bool Array(Value* out, int depth) {
        ++pos_;
        *out = Value::Array();
        Space();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            Space();
            Value item;
            if (!Parse(&item, depth + 1)) return false;
            out->Push(std::move(item));
            Space();
            if (pos_ >= s_.size()) return Fail("unterminated array");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or ']' in an array");
        }
    }

    bool Object(Value* out, int depth) {
        ++pos_;
        *out = Value::Object();
        Space();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            Space();
            if (pos_ >= s_.size() || s_[pos_] != '"') return Fail("expected a member name");
            std::string key;
            if (!String(&key)) return false;
            Space();
            if (pos_ >= s_.size() || s_[pos_] != ':')
                return Fail("expected ':' after a member name");
            ++pos_;
            Space();
            Value v;
            if (!Parse(&v, depth + 1)) return false;
            out->Add(std::move(key), std::move(v));
            Space();
            if (pos_ >= s_.size()) return Fail("unterminated object");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or '}' in an object");
        }
    }

    bool Number(Value* out) {
        size_t start = pos_;
        bool integral = true;
        if (s_[pos_] == '-') ++pos_;
        if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_])))
            return Fail("malformed number");
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            integral = false;
            ++pos_;
            if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_])))
                return Fail("malformed number");
            while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_])))
                return Fail("malformed number");
            while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        if (integral) {
            int64_t v;
            auto r = std::from_chars(first, last, v);
            if (r.ec == std::errc() && r.ptr == last) {
                *out = Value(v);
                return true;
            }
        }
        double d;
        auto r = FromChars(first, last, d);
        if (r.ec != std::errc() || r.ptr != last || !std::isfinite(d)) {
            pos_ = start;
            return Fail("number out of range");
        }
        *out = Value(d);
        return true;
    }

    bool Hex4(uint32_t* out) {
        if (s_.size() - pos_ < 4) return Fail("truncated \\u escape");
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return Fail("malformed \\u escape");
        }
        *out = v;
        return true;
    }

    static void Utf8(uint32_t cp, std::string* out) {
        if (cp < 0x80) {
            out->push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // One UTF-8 character of raw text, checked.
    bool RawChar(std::string* out) {
        unsigned char c = static_cast<unsigned char>(s_[pos_]);
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0 || s_.size() - pos_ <= static_cast<size_t>(extra))
            return Fail("invalid UTF-8 in a string");
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s_[pos_ + k]);
            if ((cc & 0xC0) != 0x80) return Fail("invalid UTF-8 in a string");
            cp = cp << 6 | (cc & 0x3F);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return Fail("invalid UTF-8 in a string");
        out->append(s_.substr(pos_, extra + 1));
        pos_ += extra + 1;
        return true;
    }

    bool String(std::string* out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ >= s_.size()) return Fail("unterminated string");
            char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                if (!RawChar(out)) return false;
                continue;
            }
            ++pos_;
            if (pos_ >= s_.size()) return Fail("unterminated string");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out->push_back('"');
                    break;
                case '\\':
                    out->push_back('\\');
                    break;
                case '/':
                    out->push_back('/');
                    break;
                case 'b':
                    out->push_back('\b');
                    break;
                case 'f':
                    out->push_back('\f');
                    break;
                case 'n':
                    out->push_back('\n');
                    break;
                case 'r':
                    out->push_back('\r');
                    break;
                case 't':
                    out->push_back('\t');
                    break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(&cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low;
                        if (s_.substr(pos_, 2) != "\\u") return Fail("unpaired surrogate escape");
                        pos_ += 2;
                        if (!Hex4(&low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("unpaired surrogate escape");
                    }
                    Utf8(cp, out);
                    break;
                }
                default:
                    --pos_;
                    return Fail(std::string("unknown escape '\\") + e + "'");
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    ParseError* error_;
};

void WriteString(const std::string& s, std::string* out) {
    out->push_back('"');
    for (char c : s) {
        switch (c) {
            case '"':
                out->append("\\\"");
                break;
            case '\\':
                out->append("\\\\");
                break;
            case '\n':
                out->append("\\n");
                break;
            case '\r':
                out->append("\\r");
                break;
            case '\t':
                out->append("\\t");
                break;
            case '\b':
                out->append("\\b");
                break;
            case '\f':
                out->append("\\f");
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    const char* hex = "0123456789abcdef";
                    out->append("\\u00");
                    out->push_back(hex[(c >> 4) & 15]);
                    out->push_back(hex[c & 15]);
                } else {
                    out->push_back(c);
                }
        }
    }
    out->push_back('"');
}

void WriteValue(const Value& v, int indent, int level, std::string* out) {
    auto newline = [&](int lvl) {
        if (indent == 0) return;
        out->push_back('\n');
        out->append(static_cast<size_t>(indent * lvl), ' ');
    };
    switch (v.type()) {
        case Value::Type::Null:
            out->append("null");
            break;
        case Value::Type::Bool:
            out->append(v.AsBool() ? "true" : "false");
            break;
        case Value::Type::Number: {
            char buf[32];
            auto r = v.IsInteger() ? std::to_chars(buf, buf + sizeof buf, v.AsInteger())
                                   : ToChars(buf, buf + sizeof buf, v.AsNumber());
            out->append(buf, r.ptr);
            break;
        }
        case Value::Type::String:
            WriteString(v.AsString(), out);
            break;
        case Value::Type::Array: {
            if (v.Items().empty()) {
                out->append("[]");
                break;
            }
            out->push_back('[');
            for (size_t i = 0; i < v.Items().size(); ++i) {
                if (i) out->push_back(',');
                newline(level + 1);
                WriteValue(v.Items()[i], indent, level + 1, out);
            }
            newline(level);
            out->push_back(']');
            break;
        }
        case Value::Type::Object: {
            if (v.Members().empty()) {
                out->append("{}");
                break;
            }
            out->push_back('{');
            for (size_t i = 0; i < v.Members().size(); ++i) {
                if (i) out->push_back(',');
                newline(level + 1);
                WriteString(v.Members()[i].first, out);
                out->append(indent ? ": " : ":");
                WriteValue(v.Members()[i].second, indent, level + 1, out);
            }
            newline(level);
            out->push_back('}');
            break;
        }
    }
}

}  // namespace

bool Parse(std::string_view text, Value* out, ParseError* error) {
    Parser parser(text, error);
    Value v;
    if (!parser.Document(&v)) return false;
    *out = std::move(v);
    return true;
}

std::string Write(const Value& value, int indent) {
    std::string out;
    WriteValue(value, indent, 0, &out);
    return out;
}

}  // namespace platform::json
