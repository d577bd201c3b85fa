// A value of any of the kinds that data files hold: flag, number, text, list or map.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(number) {}
    Value(float number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(ValueVector list) : data_(std::move(list)) {}
    Value(ValueMap map) : data_(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }

    // Flags, numbers and texts convert into each other; anything else reads as 0, false or empty.
    bool asBool() const { return asFloat() != 0; }
    int asInt() const;
    float asFloat() const;
    std::string asString() const;

    // A value of another kind reads as empty; to be changed in place, it becomes an empty one.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    ValueVector& editVector();
    ValueMap& editMap();

private:
    std::variant<std::monostate, bool, int, float, std::string, ValueVector, ValueMap> data_;
};

// The map's entry for the key, or a null value.
const Value& member(const ValueMap& map, std::string_view key);

// The decimal integer that the text starts with; 0 when there is none or it is too large.
int leadingInteger(std::string_view text);

}  // namespace engine
