// The post-game score flow after a solo or turbo game that ended with a score
// above 0: the tally, the local top ten, the local table, the offer to submit
// the score online with its name and password dialogue, the world table of top
// players, and the announcements of the games this score has unlocked.
#pragma once

namespace online {

void RecordFinalScore(double Score);

}  // namespace online
