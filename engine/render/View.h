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
struct Device;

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
    Size frameSize() const { return frameSize_; }
    // The frame size until it is set.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    // Pixels per design unit, across and up.
    Vec2 pixelScale() const;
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

private:
    friend class Texture;

    View(std::shared_ptr<Device> device, Size size);

    std::shared_ptr<Device> device_;
    std::unique_ptr<Canvas> canvas_;
    Size frameSize_, designSize_;
};

}  // namespace engine
