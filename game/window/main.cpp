#include <QApplication>
#include <cstdlib>

#include "game/files/player_folder.h"
#include "game/window/main_window.h"
#include "platform/qt/message_box.h"
#ifdef VADI_TEST_HOOKS
#include "game/window/state_dump.h"
#endif

namespace {

// An installed game starts in the player's own folder, filled from the installed data on
// the first start; run from the build tree it stays in the folder it was started in.
game::StartupFolder enterPlayFolder() {
    const auto installed = game::installedDataFolder(QCoreApplication::applicationDirPath().toStdString(),
                                                     VADI_INSTALLED_DATA_FROM_PROGRAM);
    if (!installed) return game::StartupFolder::capture();
    return game::enterPlayFolder(*installed, game::playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXA's Klondike");
    platform::installMessageBox();
    game::MainWindow window(game::screenEnvironment(), enterPlayFolder());
#ifdef VADI_TEST_HOOKS
    game::dumpStateOnSignal(window);
#endif
    window.show();
    return QApplication::exec();
}
