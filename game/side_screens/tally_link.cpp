/*
 * Listens to the tally from construction to destruction, so the tally must outlive it.
 */
#include "game/side_screens/tally_link.h"

namespace game {

TallyLink::TallyLink(GameTally& tally) : tally_(tally) {
    tally_.listen(this);
}

TallyLink::~TallyLink() {
    tally_.listen(nullptr);
}

}  // namespace game
