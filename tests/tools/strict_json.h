// A strict JSON reader for tests: it refuses anything RFC 8259 refuses (raw
// control characters, invalid UTF-8, trailing text, NaN) and a key given twice
// in one object, so a test that reads the tool's output back also proves that
// the output is valid JSON. Numbers read the same under any locale.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace virelap::testing {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;                          // a string, decoded to UTF-8
    std::vector<JsonValue> items;              // an array
    std::map<std::string, JsonValue> members;  // an object

    // Throw std::out_of_range when the member or item is missing.
    const JsonValue& operator[](const std::string& key) const { return members.at(key); }
    const JsonValue& operator[](size_t index) const { return items.at(index); }
    size_t size() const { return type == Type::Object ? members.size() : items.size(); }
};

// Throws std::runtime_error naming the offset of the first fault.
JsonValue ParseStrictJson(std::string_view text);

}  // namespace virelap::testing
