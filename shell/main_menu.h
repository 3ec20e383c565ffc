// The main menu, the options with the control styles and the key set-up, the
// score-table menus and the soundtrack player. It never returns.
#pragma once

#include <cstdint>

namespace shell {

extern int16_t TurboGame;  // true from the start of a turbo game until its score flow has ended

[[noreturn]] void RunMainMenu();

}  // namespace shell
