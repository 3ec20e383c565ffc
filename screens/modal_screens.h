// The fade from white, the message box and the full-screen announcement.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

// Sixteen grey steps from white to black, 0.04 s each.
void FadeFromWhite();
// The screen and the music fade out together: FadeFromWhite, then the music
// from 50 down to silence.
void FadeOutScreenAndMusic();
// A wrapped text in a box over the current picture until any key; returns that
// key. With Flash the box ends with the white flash.
int16_t ShowMessageBox(const std::string& Text, int16_t Font, int16_t Flash);
// One big line over stars flying out of the centre.
void ShowAnnouncement(const std::string& Text);

}  // namespace screens
