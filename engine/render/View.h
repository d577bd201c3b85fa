// The seam to the screen: a window, or a picture in memory. The game draws in design coordinates,
// which the view stretches over all of its pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Canvas;

class View {
public:
    static constexpr Size kDefaultWindowSize{1280, 720};

    // Null, with the reason logged, when there is no display.
    static std::unique_ptr<View> openWindow(const std::string& title,
                                            Size size = kDefaultWindowSize);
    // Needs no display.
    static std::unique_ptr<View> offscreen(Size size);
    ~View();

    // In pixels.
    Size frameSize() const;
    // The frame size until it is set.
    Size designSize() const;
    void setDesignSize(Size size);
    // From a window position (pixels from the top left) to design coordinates.
    Vec2 toDesign(Vec2 windowPoint) const;

    // Clears the frame and returns the canvas to draw it with.
    Canvas& beginFrame();
    void present();
    // Saves what has been drawn and not yet presented.
    bool savePng(const std::filesystem::path& path) const;

    SDL_Renderer* renderer() const;
    // Null when offscreen.
    SDL_Window* window() const;
};

}  // namespace engine
