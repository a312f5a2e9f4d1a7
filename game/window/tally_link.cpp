/*
 * Gives a tally its timer and its way back to this object's thread; the tally starts the wait and
 * paused() reports its end.
 */
#include "game/window/tally_link.h"

#include "platform/qt/window_thread.h"

namespace game {

TallyLink::TallyLink(const engine::Table& table, const engine::SettingsRecord& settings, StartupFolder folder,
                     GameTally::Calendar calendar, std::chrono::milliseconds pause, GameTally::Clock clock)
    : tally_(table, settings, std::move(folder), std::move(calendar), platform::postTo(this),
             [this, pause] { pause_.start(pause); }, std::move(clock)) {
    // Starting it again while it runs begins the wait anew.
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] { tally_.paused(); });
    tally_.listen(this);
}

}  // namespace game
