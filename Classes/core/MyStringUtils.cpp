/*
 * Walks along a shrinking view of the text and copies out one piece per pass.
 */
#include "core/MyStringUtils.h"

void MyStringUtils::split(std::string_view text, std::string_view delimiters,
                          std::vector<std::string>& pieces) {
    for (;;) {
        const std::size_t end = text.find_first_of(delimiters);
        // Split at commas, "a,,b" gives "a", "" and "b", and a text without delimiters gives
        // itself.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}
