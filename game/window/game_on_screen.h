#pragma once
// The session and the card pictures it is shown with, owned once by the main window.
#include "game/session/session.h"
#include "game/window/card_pictures.h"

namespace game {

struct GameOnScreen : Session {
    GameOnScreen(SessionScreen& screen, SessionTies ties) : Session(screen, std::move(ties)) {}

    CardPictures pictures;
};

}  // namespace game
