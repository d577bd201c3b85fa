/*
 * Reads the arguments from left to right into an Options that starts with the defaults, so a
 * repeated option overrides the earlier one. The first wrong argument is logged and ends the parse
 * with no result, whatever was read before it.
 */
#include "hosts/desktop/Options.h"

#include <charconv>
#include <string_view>

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;

// The whole text must be a number, so "720x2" fails. Empty or overflowing text leaves side at 0,
// which the range check turns away.
std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    if (!isNumber || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return static_cast<float>(side);
}

// Leaves size as it was unless both sides are good.
bool readSize(const char* text, Size& size) {
    const std::string_view whole = text;
    const std::size_t cross = whole.find('x');
    const auto width = parseSide(whole.substr(0, cross));
    // Without a cross, npos + 1 would wrap to 0 and "800" would be read as 800x800. The empty text
    // makes the height fail instead.
    const auto height = parseSide(cross == whole.npos ? "" : whole.substr(cross + 1));
    if (!width || !height) {
        logError("--size takes WxH, each from %d to %d, not \"%s\"", kShortestSide, kLongestSide,
                 text);
        return false;
    }
    // The screens are laid out for a phone held sideways; a tall window puts buttons over others.
    if (*height > *width) {
        logError("--size takes a landscape size, no taller than it is wide, not \"%s\"", text);
        return false;
    }
    size = {*width, *height};
    return true;
}

}  // namespace

const char* const Options::kUsage = R"(Usage: fangtrail [options]

  --size WxH      the window's size in pixels, W at least H (default: 1280x720)
  --data-dir DIR  where the game is saved (default: $XDG_DATA_HOME/fangtrail,
                  or ~/.local/share/fangtrail)
  --verbose       show debug lines
  --help          show this text

The mouse is a finger. In a level, Left/Right or A/D walk, Space fires and K swings the hook.
Esc is the Back key. Payments are simulated and charge nothing.
)";

std::optional<Options> Options::parse(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        // Moves i onto the value, so that the loop does not take it for an option. At the end of
        // the list it gives "", which both callers refuse.
        const auto takeValue = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
        if (name == "--help") {
            // Parsing goes on, so a wrong option after --help is still an error.
            options.help = true;
        } else if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--size") {
            if (!readSize(takeValue(), options.windowSize)) return std::nullopt;
        } else if (name == "--data-dir") {
            options.dataDirectory = takeValue();
            if (options.dataDirectory.empty()) {
                logError("--data-dir takes a directory");
                return std::nullopt;
            }
        } else {
            logError("unknown option \"%s\"; --help lists the options", name.c_str());
            return std::nullopt;
        }
    }
    return options;
}
