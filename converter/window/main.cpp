#include <QApplication>

#include "converter/window/converter_window.h"
#include "platform/qt/message_box.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("BMP2VXC95");
    platform::installMessageBox();
    converter::ConverterWindow window;
    window.show();
    return QApplication::exec();
}
