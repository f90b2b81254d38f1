/*
 * Opens an SDL window and gives it an OpenGL ES 2 context. Both live as long as the object, but
 * renewContext() can replace the context while the window stays. Failures surface as exceptions
 * that carry SDL's own error text.
 */
#include "engine/backends/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

GlWindow::GlWindow(const char* title, ScreenSize size, unsigned flags) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) throwSdlError("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) {
        // A constructor that throws gets no destructor call, so the window has to be released
        // here.
        SDL_DestroyWindow(window);
        throwSdlError("Cannot start OpenGL ES 2");
    }
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

void GlWindow::renewContext() {
    SDL_GL_DeleteContext(context);
    context = SDL_GL_CreateContext(window);
    if (!context) throwSdlError("Cannot restart OpenGL ES 2");
}
