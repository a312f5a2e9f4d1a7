#include <QApplication>

#include "game/window/main_window.h"
#include "platform/qt/message_box.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXA's Klondike");
    platform::installMessageBox();
    game::MainWindow window;
    window.show();
    return QApplication::exec();
}
