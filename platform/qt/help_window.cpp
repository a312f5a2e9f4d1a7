#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/screen_fit.h"

namespace platform {

QWidget* showHelpFile(const QString& path, QWidget* owner) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return nullptr;

    // Asking for help again brings the page already open to the front instead of a copy.
    const QString name = "HelpWindow:" + file.absoluteFilePath();
    if (owner) {
        if (auto* shown = owner->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
            shown->show();
            shown->raise();
            shown->activateWindow();
            return shown;
        }
    }

    auto* window = new QWidget(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(name);
    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->setWindowTitle(browser->documentTitle().isEmpty() ? file.completeBaseName() : browser->documentTitle());
    fitInto(*window, QSize(560, 640), workAreaOf(owner));
    // Escape closes the page, as it closes every other side window of the programs; a
    // closed page is deleted, so pages opened again and again do not pile up.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    window->show();
    return window;
}

}  // namespace platform
