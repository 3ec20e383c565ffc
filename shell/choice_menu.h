// The one menu component: a circling column of up to ten options, Up and Down
// to move, Enter to choose, Escape for 0.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

struct MenuList {
    std::string Item[11];  // Item[1] to Item[10]; texts may carry markup
};

extern MenuList MenuOptions;  // filled by every caller before each call
extern int16_t MenuChoice;    // the last choice: 1 to Count, 0 for Escape
extern double MenuAngle;      // degrees; 4 less after every frame of every menu, never reset

int16_t ChoiceMenu(MenuList& Options, int16_t Count, int16_t DefaultChoice, int16_t MarkedItem,
                   const std::string& Title, int16_t ShowLogo, int16_t KeepBackdrop, int16_t ShowBars,
                   int16_t ShowVersion);

}  // namespace shell
