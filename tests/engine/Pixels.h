// Small pictures for the stage's asset root, and what the stage's view shows.
#pragma once

#include <SDL_image.h>

#include <ostream>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Device.h"
#include "support/Stage.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kClear{0, 0, 0, 0};

inline void PrintTo(Color color, std::ostream* out) {
    *out << format("#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

// Squares of 10 pixels in these colours, in rows from the top.
inline void writeSquares(const Stage& stage, const std::string& name,
                         const std::vector<std::vector<Color>>& rows) {
    const int columns = static_cast<int>(rows[0].size()), count = static_cast<int>(rows.size());
    const Surface image(
        SDL_CreateRGBSurfaceWithFormat(0, columns * 10, count * 10, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < columns; ++x) {
            const SDL_Rect square{x * 10, y * 10, 10, 10};
            const auto [r, g, b, a] = rows[y][x];
            SDL_FillRect(image.get(), &square, SDL_MapRGBA(image->format, r, g, b, a));
        }
    }
    IMG_SavePNG(image.get(), (stage.assets.path() / name).c_str());
}

// Draws a frame and keeps it.
class Screenshot {
public:
    Screenshot() {
        View& view = *director().view();
        view.beginFrame().record(&batches);
        director().draw();
        width_ = static_cast<int>(view.frameSize().width);
        height_ = static_cast<int>(view.frameSize().height);
        pixels.resize(width_ * height_);
        SDL_RenderReadPixels(view.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width_ * sizeof(Color));
        view.beginFrame().record(nullptr);
    }

    // In the frame's pixels, from the lower left corner.
    Color at(int x, int y) const { return pixels.at((height_ - 1 - y) * width_ + x); }

    std::vector<Color> pixels;
    std::vector<Canvas::Batch> batches;

private:
    int width_, height_;
};

}  // namespace engine
