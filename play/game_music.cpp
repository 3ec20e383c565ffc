#include "play/game_music.h"

#include "play/game_clock.h"
#include "support/dice_and_geometry.h"
#include "support/music.h"
#include "support/number_text.h"

namespace play {

void KeepGameMusicGoing() {
    if (MusicGrace > 0) {
        --MusicGrace;
        return;
    }
    if (support::IsMusicPlaying() != 0 || support::MusicPaused != 0) return;
    support::PlayMusic("vqdat\\thm\\" + support::NumberText(support::Dice(3, 1)) + ".dat", 0, -1);
    MusicGrace = 10;
}

}  // namespace play
