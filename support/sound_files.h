// The sound-effect files and the music tracks of the data folder, each named
// here once, as the game names it.
#pragma once

#include <cstdint>
#include <string>

namespace support {

// The effects, with where each is heard.
inline constexpr const char* MoveSound = "vqdat\\sfx\\move.dat";        // menu moves, editor keys, tally steps
inline constexpr const char* SelectSound = "vqdat\\sfx\\select.dat";    // confirmations
inline constexpr const char* BackSound = "vqdat\\sfx\\back.dat";        // going back, refusing, items expiring
inline constexpr const char* NukeSound = "vqdat\\sfx\\nuke.dat";        // menu entry, erasing, crashes, quitting a game
inline constexpr const char* DriveBySound = "vqdat\\sfx\\driveby.dat";  // the intro's fly-bys, the unlock announcements
inline constexpr const char* ScoreSound = "vqdat\\sfx\\score.dat";      // floating scores, tally, submission, results
inline constexpr const char* EatSound = "vqdat\\sfx\\eat.dat";          // food eaten
inline constexpr const char* PowerUpSound = "vqdat\\sfx\\pup.dat";      // a power-up taken, the tally's end, results
inline constexpr const char* BuildSound = "vqdat\\sfx\\build.dat";      // the arena build-in
inline constexpr const char* TrapSound = "vqdat\\sfx\\trap.dat";        // a tail cut off
inline constexpr const char* SpeedSound = "vqdat\\sfx\\speed.dat";      // a speed-up
inline constexpr const char* CountSound = "vqdat\\sfx\\countA.dat";     // the countdown's numbers
inline constexpr const char* GoSound = "vqdat\\sfx\\countB.dat";        // the countdown's "Go!"
inline constexpr const char* BlastSound = "vqdat\\sfx\\blast.dat";      // a shot hitting a wall or a segment
inline constexpr const char* ShotSound = "vqdat\\sfx\\shot.dat";        // a shot fired
// The last seconds of a timed power-up: the countdown's file, which the game
// has always named in lower case here; file names are matched without regard
// to case, and the event log shows each name as the game gives it.
inline constexpr const char* TimerEndingSound = "vqdat\\sfx\\counta.dat";

// The music tracks, "vqdat\thm\1.dat" to "vqdat\thm\5.dat": 1 to 3 play in
// the games, 4 is the theme of the intro and the score tables, 5 the menu's.
inline constexpr int16_t ThemeTrack = 4;
inline constexpr int16_t MenuTrack = 5;
// "vqdat\thm\" + the track's number + ".dat".
std::string TrackFile(int16_t Track);

}  // namespace support
