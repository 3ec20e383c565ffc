// The one table from SDL's keys to the game's virtual-key codes.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// The virtual-key code of an SDL key, or 0 for a key the game has no code for.
int16_t VirtualKeyOf(SDL_Keycode key);

}  // namespace platform::sdl
