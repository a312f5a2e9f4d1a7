#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "assets/icons/program_identity.h"
#include "platform/data_folders.h"
#include "platform/qt/message_box.h"
#include "viewer/core/start_folder.h"
#include "viewer/window/viewer_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ShowVXC95");
    icons::identifyProgram(icons::Program::Viewer);
    platform::installMessageBox();
    const QScreen* screen = QApplication::primaryScreen();
    // The arguments as given, not QApplication::arguments(): a path that is not UTF-8
    // would not survive being made text. QApplication has taken out its own options.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        const auto installed = platform::installedDataFolder(QCoreApplication::applicationDirPath().toStdString(),
                                                             VADI_INSTALLED_DATA_FROM_PROGRAM);
        if (installed) {
            viewer::enterStartFolder(*installed,
                                     platform::playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        }
    }
    viewer::ViewerWindow window(arguments, screen ? screen->availableGeometry().width() : 0);
    window.show();
    return QApplication::exec();
}
