#include "converter/window/about_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QUrl>

#include "platform/qt/about_parts.h"

namespace converter {
namespace {

constexpr const char* kYearAndVersion = "2026  v" VADI_VERSION;

// The folder link is resolved when clicked: the folder that is current then is where
// Create writes "cardset.vxc".
constexpr const char* kCardSetFolderLink = "cardset-folder:";

void openLink(const QString& target) {
    if (target == kCardSetFolderLink) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::currentPath()));
    } else {
        QDesktopServices::openUrl(QUrl(target));
    }
}

}  // namespace

AboutWindow::AboutWindow(const QString& helpPath, QWidget* parent) : QDialog(parent) {
    setObjectName("about");
    setWindowTitle("BMP2VXC");
    setFixedSize(453, 173);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QFrame* panel = platform::addAboutPanel(this, QRect(2, 2, 450, 137));
    platform::addAboutPicture(panel, "Image1", "logo.jpg", QRect(2, 2, 168, 132));

    const QString help = QUrl::fromLocalFile(helpPath).toString();
    platform::addAboutText(panel, nullptr, "BMP2VXC95", 176, 16);
    platform::addAboutText(panel, nullptr, "Card-set converter", 176, 32);
    platform::addAboutText(panel, nullptr, "for the Vadi95 game", 176, 48);
    platform::addAboutText(panel, nullptr, "BMP series to VXC", 176, 64);
    platform::addAboutLink(panel, nullptr, "help page", help, 176, 80, false);
    platform::addAboutText(panel, nullptr, "Vadi95 project", 336, 16);
    platform::addAboutText(panel, nullptr, "Klondike, Quatro", 336, 32);
    platform::addAboutText(panel, nullptr, "and card sets", 336, 48);
    platform::addAboutText(panel, nullptr, "free software", 336, 64);
    platform::addAboutLink(panel, nullptr, "card-set folder", kCardSetFolderLink, 336, 80, false);
    platform::addAboutLink(panel, nullptr, "How to make a card set", help, 230, 104, true);
    platform::addAboutLink(panel, nullptr, "Card sets here", kCardSetFolderLink, 302, 120, true);

    for (QLabel* item : panel->findChildren<QLabel*>()) connect(item, &QLabel::linkActivated, &openLink);

    platform::addAboutVersionLine(this, kYearAndVersion, 368, 158);
    platform::addAboutOkButton(this, "OK", QRect(188, 144, 75, 25));
}

}  // namespace converter
