#pragma once
// The session and the card pictures it is shown with, owned once by the main window.
#include "game/session/session.h"
#include "game/window/card_pictures.h"

namespace game {

struct GameOnScreen : Session {
    explicit GameOnScreen(engine::GameStatus& status) : Session(status) {}

    CardPictures pictures;
};

}  // namespace game
