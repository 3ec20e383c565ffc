// The post-game score flow: a solo or turbo game that ends with points hands
// them over here to be tallied, entered into the local top ten, offered for
// submission to the score server, and to announce the games it unlocks.
#pragma once

namespace online {

// Runs the whole flow for a final Score (a whole number above 0).
void RecordFinalScore(double Score);

}  // namespace online
