/*
 * Installs two sinks that build a new box per call and run it with exec, so the caller waits until
 * the user closes it.
 */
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
    setQuestionSink([](const Message& question) {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(question.caption),
                        QString::fromStdString(question.text), QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        // Enter takes the default and Escape the only No button, so a careless key press declines.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    });
}

}  // namespace platform
