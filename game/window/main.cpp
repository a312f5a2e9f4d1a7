#include <QApplication>

#include "game/window/main_window.h"
#include "platform/qt/message_box.h"
#ifdef VADI_TEST_HOOKS
#include "game/window/state_dump.h"
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("VEXA's Klondike");
    platform::installMessageBox();
    game::MainWindow window;
#ifdef VADI_TEST_HOOKS
    game::dumpStateOnSignal(window);
#endif
    window.show();
    return QApplication::exec();
}
