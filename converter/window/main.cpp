/*
 * Sets the application name, the program identity and the message box before the window is built,
 * then stays in Qt's event loop until the program exits.
 */
#include <QApplication>
#include <QDir>

#include "assets/icons/program_identity.h"
#include "converter/window/converter_window.h"
#include "platform/qt/message_box.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("BMP2VXC95");
    icons::identifyProgram(icons::Program::Converter);
    platform::installMessageBox();
    converter::ConverterWindow window;
    window.useInstalledHelpWhenMissing(
        QDir(QCoreApplication::applicationDirPath()).filePath(VADI_INSTALLED_DATA_FROM_PROGRAM));
    window.show();
    return QApplication::exec();
}
