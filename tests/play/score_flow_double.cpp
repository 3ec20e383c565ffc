// The score flow as the game loop's tests see it: it only notes the scores it
// is handed.
#include "online/score_flow.h"
#include "tests/play/solo_run.h"

namespace online {

void RecordFinalScore(double Score) { solo_run::HandedScores().push_back(Score); }

}  // namespace online
