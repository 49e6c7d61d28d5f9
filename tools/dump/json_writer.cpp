/*
 * Builds JSON text in memory and passes it on to a stream in pieces. A value goes through
 * BeforeValue, which places the comma and the line break its container needs, then appends its
 * text, then calls AfterValue, which flushes when due. The stack open_ holds the containers not
 * yet closed and afterKey_ tells that a key waits for its value; together they decide the
 * punctuation. Nothing checks the calls, so the caller must pair each Begin with its End and give
 * each key one value.
 */
#include "tools/dump/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/number_text.h"
#include "tools/dump/float_text.h"

namespace virelap::dump {

namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
    out += buffer;
}

// Length of the valid UTF-8 sequence at the start of s, or 0 when its first
// byte does not begin one (overlong forms, surrogates and code points above
// U+10FFFF are not valid).
size_t ValidUtf8Length(std::string_view s) {
    // Reads the first byte before any size test, so s must not be empty.
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    // The second byte has a narrower range after four leads: E0 needs A0 or more and F0 needs 90
    // or more, else the form is overlong; ED stops at 9F, before the surrogates, and F4 at 8F, the
    // end of U+10FFFF.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this test also keeps the reads below
    // within s.
    if (s.size() < length) return 0;
    if (byte(1) < secondMin || byte(1) > secondMax) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The texts of JsonFloat and JsonDouble at out; they return their end.
char* WriteJsonFloat(char* out, float value) {
    return std::isfinite(value) ? WriteFloatText(out, value) : std::copy_n("null", 4, out);
}

char* WriteJsonDouble(char* out, double value) {
    return std::isfinite(value) ? WriteShortest(out, value) : std::copy_n("null", 4, out);
}

}  // namespace

std::string JsonEscape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 2);
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            AppendByteEscape(out, c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t length = ValidUtf8Length(bytes.substr(i)); length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            AppendByteEscape(out, c);
            ++i;
        }
    }
    return out;
}

std::string JsonFloat(float value) {
    char buffer[kShortestTextCapacity];
    return std::string(buffer, WriteJsonFloat(buffer, value));
}

std::string JsonDouble(double value) {
    char buffer[kShortestTextCapacity];
    return std::string(buffer, WriteJsonDouble(buffer, value));
}

void JsonWriter::Indent(size_t depth) {
    text_ += '\n';
    text_.append(2 * depth, ' ');
}

void JsonWriter::BeforeValue() {
    // Key has already placed the comma and the indent for the pair, so the value follows it
    // directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Container& container = open_.back();
    if (!container.empty) text_ += container.layout == Layout::Block ? "," : ", ";
    // The depth is the number of open containers: an element of a block array inside one object is
    // indented by four spaces.
    if (container.layout == Layout::Block) Indent(open_.size());
    container.empty = false;
}

void JsonWriter::AfterValue() {
    if (open_.empty() || text_.size() >= kPieceBytes) Flush();
}

void JsonWriter::Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

void JsonWriter::Open(char bracket, Layout layout) {
    // Must come before the push, so that the comma and indent are those of the outer container and
    // not of the new one.
    BeforeValue();
    text_ += bracket;
    open_.push_back({layout});
}

void JsonWriter::Close(char bracket) {
    // Copied because the pop destroys the element. A container must be open here, as back on an
    // empty vector is undefined.
    const Container container = open_.back();
    open_.pop_back();
    // The bracket gets its own line at the outer depth, but an empty block closes at once, as []
    // or {}.
    if (container.layout == Layout::Block && !container.empty) Indent(open_.size());
    text_ += bracket;
    if (open_.empty()) text_ += '\n';
    AfterValue();
}

void JsonWriter::BeginObject(Layout layout) {
    Open('{', layout);
}
void JsonWriter::EndObject() {
    Close('}');
}
void JsonWriter::BeginArray(Layout layout) {
    Open('[', layout);
}
void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    text_.append("\"").append(JsonEscape(key)).append("\": ");
    // There is no AfterValue here, since a key without its value does not complete anything.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    text_.append("\"").append(JsonEscape(value)).append("\"");
    AfterValue();
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    // The longest int64_t takes 20 characters with its sign, so to_chars has room enough.
    char buffer[24];
    text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    AfterValue();
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    AfterValue();
}

void JsonWriter::Float(float value) {
    BeforeValue();
    char buffer[kShortestTextCapacity];
    text_.append(buffer, WriteJsonFloat(buffer, value));
    AfterValue();
}

void JsonWriter::FloatArray(std::span<const float> values) {
    BeforeValue();
    // Made in a buffer of a few numbers and appended at once.
    constexpr size_t kNumbers = 4;
    // Room for four numbers, each with its separator, and for both brackets.
    char buffer[kNumbers * (kShortestTextCapacity + 2) + 2];
    char* end = buffer;
    *end++ = '[';
    for (size_t i = 0; i < values.size(); ++i) {
        // The buffer is emptied before every fourth number after the first: of five values, four
        // are appended here, and the fifth starts the buffer again with its separator in front.
        if (i > 0 && i % kNumbers == 0) {
            text_.append(buffer, end);
            end = buffer;
        }
        if (i > 0) end = std::copy_n(", ", 2, end);
        end = WriteJsonFloat(end, values[i]);
    }
    *end++ = ']';
    text_.append(buffer, end);
    // The array does not pass through Close, so the line break after a top-level value is added
    // here.
    if (open_.empty()) text_ += '\n';
    AfterValue();
}

void JsonWriter::Double(double value) {
    BeforeValue();
    char buffer[kShortestTextCapacity];
    text_.append(buffer, WriteJsonDouble(buffer, value));
    AfterValue();
}

void JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    AfterValue();
}

}  // namespace virelap::dump
