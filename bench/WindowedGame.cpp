/*
 * Opens the window, refuses any renderer but OpenGL, and launches the game on it, so that a
 * constructed object has already shown one frame.
 */
#include "bench/WindowedGame.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/View.h"

using namespace engine;

WindowedGame::WindowedGame(const Save& save) : Game(NotLaunched{}) {
    std::unique_ptr<View> view = View::openWindow("Fangtrail benchmark");
    SDL_RendererInfo renderer;
    if (!view || SDL_GetRendererInfo(view->renderer(), &renderer) != 0 ||
        std::string_view(renderer.name) != "opengl") {
        std::fputs("The benchmark needs a display with OpenGL; scripts/bench sets one up.\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    // Has to be set before the first frame(), which calls through it by way of finishDrawing().
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    launchOn(std::move(view), mixer_, save);
    loop_.emplace(instance(), questions_);
    frame();
}

void WindowedGame::frame() {
    loop_->frame();
    finishDrawing();
}
