// The main menu, the options with the control styles and the key set-up, the
// score-table menus and the soundtrack player. It never returns.
#pragma once

#include <cstdint>

namespace shell {

[[noreturn]] void RunMainMenu();

}  // namespace shell
