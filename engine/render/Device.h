// SDL's renderer and what it draws on. The view shares it with every texture, since no texture may
// outlive its renderer.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

// A C handle together with the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

struct Device {
    struct Video {
        ~Video() {
            if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        bool started = false;
    };

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Surface surface;  // in place of the window
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

}  // namespace engine
