#include <QApplication>
#include <QScreen>

#include "platform/qt/message_box.h"
#include "viewer/window/viewer_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ShowVXC95");
    platform::installMessageBox();
    const QScreen* screen = QApplication::primaryScreen();
    viewer::ViewerWindow window(QApplication::arguments().mid(1), screen ? screen->availableGeometry().width() : 0);
    window.show();
    return QApplication::exec();
}
