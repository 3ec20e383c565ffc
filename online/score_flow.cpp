#include "online/score_flow.h"

namespace online {

// Not built yet: the game hands its score over and comes straight back.
void RecordFinalScore(double Score) { static_cast<void>(Score); }

}  // namespace online
