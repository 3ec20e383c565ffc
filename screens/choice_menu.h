// The one menu component: a circling column of up to ten options, Up and Down
// to move, Enter to choose, Escape for 0.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

struct MenuList {
    std::string Item[11];  // Item[1] to Item[10]; texts may carry markup
};

extern MenuList MenuOptions;  // filled by every caller before each call
extern int16_t MenuChoice;    // the last choice: 1 to Count, 0 for Escape
extern double MenuAngle;      // degrees; 4 less after every frame of every menu, never reset

// Runs the menu over Options.Item(1) to Item(Count) and returns the chosen
// option, or 0 for Escape; the chosen (or, on Escape, the selected) option is
// left wrapped in "<" ">". DefaultChoice is limited to 1..Count; a MarkedItem
// outside 1..Count marks nothing; a Count outside 1..10 is a subscript error (9).
// ShowLogo, KeepBackdrop and ShowBars act when not 0, ShowVersion only when -1.
int16_t ChoiceMenu(MenuList& Options, int16_t Count, int16_t DefaultChoice, int16_t MarkedItem,
                   const std::string& Title, int16_t ShowLogo, int16_t KeepBackdrop, int16_t ShowBars,
                   int16_t ShowVersion);

}  // namespace screens
