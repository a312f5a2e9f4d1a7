#include <QApplication>
#include <QScreen>

#include "platform/qt/message_box.h"
#include "viewer/window/viewer_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ShowVXC95");
    platform::installMessageBox();
    const QScreen* screen = QApplication::primaryScreen();
    // The arguments as given, not QApplication::arguments(): a path that is not UTF-8
    // would not survive being made text. QApplication has taken out its own options.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    viewer::ViewerWindow window(arguments, screen ? screen->availableGeometry().width() : 0);
    window.show();
    return QApplication::exec();
}
