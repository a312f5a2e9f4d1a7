#include <QApplication>
#include <cstdlib>

#include "assets/icons/program_identity.h"
#include "game/files/player_folder.h"
#include "game/window/main_window.h"
#include "platform/data_folders.h"
#include "platform/qt/message_box.h"
#ifdef VADI_TEST_HOOKS
#include "tests/e2e/state_dump.h"
#endif

namespace {

// An installed game starts in the player's own folder, filled from the installed data on
// the first start; run from the build tree it stays in the folder it was started in.
game::StartupFolder enterPlayFolder() {
    const auto installed = platform::installedDataFolder(QCoreApplication::applicationDirPath().toStdString(),
                                                         VADI_INSTALLED_DATA_FROM_PROGRAM);
    if (!installed) return game::StartupFolder::capture();
    return game::enterPlayFolder(*installed,
                                 platform::playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXA's Klondike");
    icons::identifyProgram(icons::Program::Game);
    platform::installMessageBox();
    game::MainWindow window(game::screenEnvironment(), enterPlayFolder());
#ifdef VADI_TEST_HOOKS
    game::dumpStateOnSignal(window);
#endif
    window.show();
    const int status = QApplication::exec();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs at the end of an orderly exit.
    return status;
#else
    // Nothing is written at the end. An orderly exit would only wait: for a song still
    // loading, and for SDL to play out its queue before it closes the sound device, which
    // the system closes at once with the process.
    std::_Exit(status);
#endif
}
