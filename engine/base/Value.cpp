/*
 * Converts a variant value between its kinds, falling back to zero or empty instead of failing.
 * The number conversions share one parser for texts, and asInt leans on asFloat for the kinds that
 * it does not handle itself. List and map access goes through two helpers, one that reads and one
 * that replaces a value of another kind.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

template <class Number>
Number parseLeading(std::string_view text) {
    // Skips blanks and plus signs, which from_chars does not accept. If nothing else is there,
    // npos is cut to the text's size, which leaves an empty text and the result 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // On failure or overflow `number` keeps its 0. What follows the number is ignored, so "12px"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class Container, class Data>
const Container& heldOrEmpty(const Data& data) {
    static const Container empty;
    const auto* held = std::get_if<Container>(&data);
    return held ? *held : empty;
}

template <class Container, class Data>
Container& heldOrNew(Data& data) {
    auto* held = std::get_if<Container>(&data);
    return held ? *held : data.template emplace<Container>();
}

}  // namespace

int Value::asInt() const {
    if (const auto* number = std::get_if<int>(&data_)) return *number;
    // Not by way of float, which would turn 16777217 into 16777216.
    if (const auto* text = std::get_if<std::string>(&data_)) return leadingInteger(*text);
    const float number = asFloat();
    // Keeps the cast within an int's range; NaN fails the comparison as well and gives 0.
    return std::abs(number) < 2e9f ? static_cast<int>(number) : 0;
}

float Value::asFloat() const {
    if (const auto* number = std::get_if<float>(&data_)) return *number;
    if (const auto* number = std::get_if<int>(&data_)) return static_cast<float>(*number);
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&data_)) return parseLeading<float>(*text);
    return 0;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* number = std::get_if<float>(&data_)) return format("%g", *number);
    const bool isWhole = std::holds_alternative<int>(data_) || std::holds_alternative<bool>(data_);
    return isWhole ? std::to_string(asInt()) : "";
}

const ValueVector& Value::asVector() const { return heldOrEmpty<ValueVector>(data_); }
const ValueMap& Value::asMap() const { return heldOrEmpty<ValueMap>(data_); }
ValueVector& Value::editVector() { return heldOrNew<ValueVector>(data_); }
ValueMap& Value::editMap() { return heldOrNew<ValueMap>(data_); }

const Value& member(const ValueMap& map, std::string_view key) {
    static const Value null;
    const auto found = map.find(key);
    return found == map.end() ? null : found->second;
}

int leadingInteger(std::string_view text) { return parseLeading<int>(text); }

}  // namespace engine
