// A small streaming JSON writer: it places the commas and the line breaks, and
// escapes strings so that any bytes give valid JSON.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace virelap::dump {

// Control characters, '"' and '\' are escaped; valid UTF-8 passes unchanged;
// each byte that is not part of a valid UTF-8 sequence becomes \u00XX of that
// byte (so it reads back as the Latin-1 character of the same number).
std::string JsonEscape(std::string_view bytes);

// FloatText, enough digits that the text reads back as the same float. JSON
// has no infinities or NaN: those are written as null.
std::string JsonFloat(float value);
// The shortest text that reads back as the same double; null as above.
std::string JsonDouble(double value);

class JsonWriter {
  public:
    // A block container puts each element on a line of its own, indented; an
    // inline one keeps its elements on one line.
    enum class Layout { Inline, Block };

    // The text goes to out at the end of each top-level value, and in
    // pieces of about kPieceBytes within a long one.
    explicit JsonWriter(std::ostream& out) : out_(out) { text_.reserve(2 * kPieceBytes); }
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject(Layout layout = Layout::Inline);
    void EndObject();
    void BeginArray(Layout layout = Layout::Inline);
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view value);
    void Int(int64_t value);
    void Bool(bool value);
    void Float(float value);
    // An inline array of floats, "[x, y, z]": the same text as BeginArray,
    // Float for each and EndArray, made at once for the many points of a line.
    void FloatArray(std::span<const float> values);
    void Double(double value);
    void Null();

  private:
    struct Container {
        Layout layout;
        bool empty = true;
    };
    void BeforeValue();
    void Open(char bracket, Layout layout);
    void Close(char bracket);
    void Indent(size_t depth);
    // After each value: hands the text to out_ at the end of a top-level value
    // or when a piece is full.
    void AfterValue();
    void Flush();

    static constexpr size_t kPieceBytes = size_t{1} << 16;
    std::ostream& out_;
    std::string text_;  // not yet handed to out_
    std::vector<Container> open_;
    bool afterKey_ = false;
};

}  // namespace virelap::dump
