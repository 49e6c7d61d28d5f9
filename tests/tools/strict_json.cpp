#include "tools/strict_json.h"

#include <cstdlib>

namespace virelap::testing {

namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}

    JsonValue Document() {
        JsonValue value = Value();
        SkipSpace();
        if (pos_ != s_.size()) Fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("invalid JSON at offset " + std::to_string(pos_) + ": " + what);
    }
    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos_;
        }
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    JsonValue Value() {
        SkipSpace();
        JsonValue v;
        const char c = Peek();
        if (c == '{') {
            v.type = JsonValue::Type::Object;
            Container('}', [&] {
                SkipSpace();
                std::string key = String();
                SkipSpace();
                Expect(':');
                if (!v.members.emplace(key, Value()).second) Fail("duplicate key " + key);
            });
        } else if (c == '[') {
            v.type = JsonValue::Type::Array;
            Container(']', [&] { v.items.push_back(Value()); });
        } else if (c == '"') {
            v.type = JsonValue::Type::String;
            v.text = String();
        } else if (Literal("true")) {
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
        } else if (Literal("false")) {
            v.type = JsonValue::Type::Bool;
        } else if (Literal("null")) {
            v.type = JsonValue::Type::Null;
        } else {
            v.type = JsonValue::Type::Number;
            v.number = Number();
        }
        return v;
    }

    template <typename Element>
    void Container(char close, Element element) {
        ++pos_;
        SkipSpace();
        if (Peek() == close) {
            ++pos_;
            return;
        }
        for (;;) {
            element();
            SkipSpace();
            if (Peek() == close) {
                ++pos_;
                return;
            }
            Expect(',');
        }
    }

    double Number() {
        const size_t start = pos_;
        auto digits = [&] {
            const size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            if (pos_ == from) Fail("expected a digit");
        };
        if (Peek() == '-') ++pos_;
        if (Peek() == '0') {
            ++pos_;
        } else {
            digits();
        }
        if (Peek() == '.') {
            ++pos_;
            digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            digits();
        }
        return std::strtod(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
    }

    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    unsigned Hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("expected a hex digit");
            }
            value = value * 16 + digit;
            ++pos_;
        }
        return value;
    }

    // Decodes one raw UTF-8 character, refusing overlong forms, surrogates
    // and code points beyond U+10FFFF.
    unsigned RawCodePoint() {
        const auto lead = static_cast<unsigned char>(Peek());
        int extra = 0;
        unsigned cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            Fail("invalid UTF-8 lead byte");
        }
        ++pos_;
        for (int i = 0; i < extra; ++i) {
            const auto c = static_cast<unsigned char>(Peek());
            if (AtEnd() || (c & 0xC0) != 0x80) Fail("invalid UTF-8 continuation");
            cp = (cp << 6) | (c & 0x3F);
            ++pos_;
        }
        static constexpr unsigned kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            Fail("invalid UTF-8 code point");
        }
        return cp;
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (AtEnd()) Fail("unterminated string");
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c < 0x20) Fail("raw control character in a string");
            if (c != '\\') {
                AppendUtf8(out, RawCodePoint());
                continue;
            }
            ++pos_;
            const char e = Peek();
            ++pos_;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        Expect('\\');
                        Expect('u');
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("unpaired surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("unpaired surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail("unknown escape");
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

JsonValue ParseStrictJson(std::string_view text) {
    return Reader(text).Document();
}

}  // namespace virelap::testing
