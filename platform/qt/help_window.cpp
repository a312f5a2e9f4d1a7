#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

QWidget* showHelpFile(const QString& path, QWidget* owner) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return nullptr;

    auto* window = new QWidget(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("HelpWindow");
    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->setWindowTitle(browser->documentTitle().isEmpty() ? file.completeBaseName() : browser->documentTitle());
    window->resize(560, 640);
    window->show();
    return window;
}

}  // namespace platform
