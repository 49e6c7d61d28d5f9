#include "tools/strict_json.h"

#include <nlohmann/json.hpp>

namespace virelap::testing {

namespace {

using Json = nlohmann::json;

// Builds the tests' value tree from nlohmann's reader, which refuses what
// RFC 8259 refuses and reads numbers whatever the decimal point of the C
// locale; a key given twice in one object is refused here.
class TreeBuilder {
  public:
    JsonValue Result() { return std::move(root_); }

    bool null() { return Put(JsonValue{}); }
    bool boolean(bool value) {
        JsonValue v;
        v.type = JsonValue::Type::Bool;
        v.boolean = value;
        return Put(std::move(v));
    }
    bool number_integer(Json::number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Number(static_cast<double>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t& /*token*/) {
        return Number(value);
    }
    bool string(Json::string_t& text) {
        JsonValue v;
        v.type = JsonValue::Type::String;
        v.text = std::move(text);
        return Put(std::move(v));
    }
    bool binary(Json::binary_t& /*bytes*/) { return false; }  // never in JSON text

    bool start_object(std::size_t /*size*/) { return Open(JsonValue::Type::Object); }
    bool key(Json::string_t& name) {
        if (open_.back()->members.count(name) != 0) {
            throw std::runtime_error("invalid JSON: duplicate key " + name);
        }
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(JsonValue::Type::Array); }
    bool end_array() { return Close(); }

    [[noreturn]] bool parse_error(std::size_t position, const std::string& /*token*/,
                                  const Json::exception& error) {
        throw std::runtime_error("invalid JSON at offset " + std::to_string(position) + ": " +
                                 error.what());
    }

  private:
    bool Number(double value) {
        JsonValue v;
        v.type = JsonValue::Type::Number;
        v.number = value;
        return Put(std::move(v));
    }

    // Only the innermost open container grows, so the pointers to the ones
    // around it stay valid.
    JsonValue* Place(JsonValue&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue& parent = *open_.back();
        if (parent.type == JsonValue::Type::Array) {
            parent.items.push_back(std::move(value));
            return &parent.items.back();
        }
        return &parent.members.emplace(std::move(key_), std::move(value)).first->second;
    }
    bool Put(JsonValue&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(JsonValue::Type type) {
        JsonValue v;
        v.type = type;
        open_.push_back(Place(std::move(v)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    JsonValue root_;
    std::vector<JsonValue*> open_;
    std::string key_;
};

}  // namespace

JsonValue ParseStrictJson(std::string_view text) {
    TreeBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.Result();
}

}  // namespace virelap::testing
