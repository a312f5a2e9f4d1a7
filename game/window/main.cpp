#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/files/player_folder.h"
#include "game/window/main_window.h"
#include "platform/qt/message_box.h"
#ifdef VADI_TEST_HOOKS
#include "game/window/state_dump.h"
#endif

namespace {

// An installed game starts in the player's own folder, filled from the installed data on
// the first start; run from the build tree it stays in the folder it was started in.
void enterPlayerFolder() {
    const auto installed = game::installedDataFolder(QCoreApplication::applicationDirPath().toStdString(),
                                                     VADI_INSTALLED_DATA_FROM_PROGRAM);
    if (!installed) return;
    const auto player = game::playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!player) return;
    // A file that could not be copied is then missed like any other missing data file.
    game::fillPlayerFolder(*installed, *player);
    std::error_code notMade;  // the game then stays in the folder it was started in
    std::filesystem::current_path(*player, notMade);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXA's Klondike");
    platform::installMessageBox();
    enterPlayerFolder();
    game::MainWindow window;
#ifdef VADI_TEST_HOOKS
    game::dumpStateOnSignal(window);
#endif
    window.show();
    return QApplication::exec();
}
