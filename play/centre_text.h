// The text in the middle of the arena: the countdown's shrinking digit, the
// blinking "Go!" and, from the fourth second on, the queued messages.
#pragma once

namespace play {

// By GameSeconds: below 3, while CountZoom is above 0, the digit 3 - GameSeconds
// at CountZoom x CountZoom, shrinking toward its centre at y 240; at 3, "Go!"
// blinking every 0.05 s; above 3, the message display.
void DrawCentreText();

}  // namespace play
