// Ownership of what the C libraries hand out.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Desktop {

template <auto kFree>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        kFree(object);
    }
};

template <class T, auto kFree>
using Handle = std::unique_ptr<T, FreeWith<kFree>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Something the game cannot start without. The text is the one line that the player gets.
struct StartUpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Desktop
