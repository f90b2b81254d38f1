#pragma once

#include "engine/app/Backend.h"

struct SDL_Window;

/// An SDL window with its OpenGL ES 2 context, which it makes the current one.
class GlWindow {
public:
    /// SDL's video must be running. `flags` are SDL's window flags.
    GlWindow(const char* title, ScreenSize size, unsigned flags);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window; }

    /// Puts a new context in place of the old one, and of everything that was in it.
    void renewContext();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// Throws what SDL has to say about its last failure.
[[noreturn]] void throwSdlError(const std::string& what);
