#include "platform/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/message.h"

namespace platform {

void installMessageBox() {
    setMessageSink([](const Message& message) {
        QMessageBox box(QMessageBox::Information, QString::fromStdString(message.caption),
                        QString::fromStdString(message.text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
}

}  // namespace platform
