/*
 * Opens a window or sets up a surface in memory, and carries a frame from the canvas to the screen
 * or a PNG. Both factories fill a shared Device, return null if it gets no renderer, and otherwise
 * hand it to the private constructor, which builds the canvas on it. A frame then goes from
 * beginFrame() through the canvas to present(), with savePng() before present() if a picture is
 * wanted.
 */
#include "engine/render/View.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Device.h"

namespace engine {
namespace {

// Fractions of a pixel are cut off, and the format has no alpha, so saved pictures are opaque.
Surface blankSurface(Size size) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                  static_cast<int>(size.height), 32,
                                                  SDL_PIXELFORMAT_BGR888));
}

// Without a display SDL falls back on a driver that shows nothing, and reports success.
bool fellBackOnBlindDriver() {
    // A driver asked for by name is accepted, even a blind one.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (wanted && *wanted) return false;
    // The name is null until video has started, so the caller tests `started` first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

std::unique_ptr<View> View::openWindow(const std::string& title, Size size) {
    auto device = std::make_shared<Device>();
    device->video.started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!device->video.started || fellBackOnBlindDriver()) {
        logError("cannot open a window: no display (%s)",
                 device->video.started ? "is DISPLAY or WAYLAND_DISPLAY set?" : SDL_GetError());
        return nullptr;
    }
    // SDL reads this when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Hidden until it has its renderer, for whose sake SDL may have to make the window anew.
    device->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                          static_cast<int>(size.height), SDL_WINDOW_HIDDEN));
    // A failed window leaves the renderer empty too, so one test below catches both.
    if (device->window) device->renderer.reset(SDL_CreateRenderer(device->window.get(), -1, 0));
    if (!device->renderer) {
        logError("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_ShowWindow(device->window.get());
    return std::unique_ptr<View>(new View(std::move(device), size));
}

std::unique_ptr<View> View::offscreen(Size size) {
    auto device = std::make_shared<Device>();
    device->surface = blankSurface(size);
    if (device->surface) device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
    if (!device->renderer) {
        logError("cannot draw off screen: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<View>(new View(std::move(device), size));
}

// `device_` is declared before `canvas_`, so renderer() can already use it here.
View::View(std::shared_ptr<Device> device, Size size)
    : device_(std::move(device)),
      canvas_(std::make_unique<Canvas>(renderer(), device_)),
      frameSize_(size),
      designSize_(size) {}

View::~View() = default;

Vec2 View::pixelScale() const {
    return {frameSize_.width / designSize_.width, frameSize_.height / designSize_.height};
}

// Window rows count down, design units up. With a 1280 by 720 frame and a 640 by 360 design, (100,
// 20) becomes (100 / 2, 700 / 2) = (50, 350).
Vec2 View::toDesign(Vec2 windowPoint) const {
    const Vec2 scale = pixelScale();
    return {windowPoint.x / scale.x, (frameSize_.height - windowPoint.y) / scale.y};
}

Canvas& View::beginFrame() {
    canvas_->begin(frameSize_, designSize_);
    return *canvas_;
}

void View::present() {
    canvas_->flush();
    SDL_RenderPresent(renderer());
}

bool View::savePng(const std::filesystem::path& path) const {
    canvas_->flush();
    const Surface image = blankSurface(frameSize_);
    // A new surface's clip rectangle covers all of it, so it serves as the area to read.
    const bool saved = image &&
                       SDL_RenderReadPixels(renderer(), &image->clip_rect, image->format->format,
                                            image->pixels, image->pitch) == 0 &&
                       IMG_SavePNG(image.get(), path.c_str()) == 0;
    if (!saved) logError("cannot save %s: %s", path.c_str(), SDL_GetError());
    return saved;
}

SDL_Renderer* View::renderer() const { return device_->renderer.get(); }

SDL_Window* View::window() const { return device_->window.get(); }

}  // namespace engine
