#pragma once
// The game's own music, composed for it.
#include "assets/music/score.h"

namespace music {

Piece greenClothWaltz();  // C major, 3/4, a little over a minute
Piece patienceRondo();    // G major, 4/4, about a minute and a half
Piece eveningDeal();      // A minor, 4/4, slow, a little over a minute
Piece chime();            // one second of rising notes, for the players' tests

}  // namespace music
