// For making a damaged file out of a sound one.
#pragma once

#include <string>
#include <string_view>

// The text with the first `part` exchanged; the part must be there.
inline std::string replaced(std::string text, std::string_view part, std::string_view with) {
    return text.replace(text.find(part), part.size(), with);
}
