// Splits a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class MyStringUtils {
public:
    // Appends the pieces between any of the delimiter characters, empty ones included.
    static void split(std::string_view text, std::string_view delimiters,
                      std::vector<std::string>& pieces);
};
