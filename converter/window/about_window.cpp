/*
 * Builds the About window from texts and links at fixed positions and opens what a clicked link
 * stands for. A link carries either the help page's file address or a marker for the card-set
 * folder, and one handler tells them apart by comparing the text it is given. The panel must be
 * filled before the handler is connected, since the connection is made for the labels found in it
 * at that moment.
 */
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
// Left edges of the two text columns; kRows holds the vertical positions their lines share.
constexpr int kLeftBlock = 176;
constexpr int kRightBlock = 336;
constexpr int kRows[] = {16, 32, 48, 64, 80};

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

    // The path becomes a file URL once, here, so the window keeps the help page it was built with.
    const QString help = QUrl::fromLocalFile(helpPath).toString();
    platform::addAboutText(panel, "Label1", "BMP2VXC95", kLeftBlock, kRows[0]);
    platform::addAboutText(panel, "Label2", "Card-set converter", kLeftBlock, kRows[1]);
    platform::addAboutText(panel, "Label3", "for the Vadi95 game", kLeftBlock, kRows[2]);
    platform::addAboutText(panel, "Label4", "BMP series to VXC", kLeftBlock, kRows[3]);
    platform::addAboutLink(panel, "Label5", "help page", help, kLeftBlock, kRows[4], false);
    platform::addAboutText(panel, "Label6", "Vadi95 project", kRightBlock, kRows[0]);
    platform::addAboutText(panel, "Label7", "Klondike, Quatro", kRightBlock, kRows[1]);
    platform::addAboutText(panel, "Label8", "and card sets", kRightBlock, kRows[2]);
    platform::addAboutText(panel, "Label9", "free software", kRightBlock, kRows[3]);
    platform::addAboutLink(panel, "Label10", "card-set folder", kCardSetFolderLink, kRightBlock, kRows[4], false);
    platform::addAboutLink(panel, "Label11", "How to make a card set", help, 230, 104, true);
    platform::addAboutLink(panel, "Label13", "Card sets here", kCardSetFolderLink, 302, 120, true);

    // Plain text labels are connected too, which has no effect, as they have no link to activate.
    for (QLabel* item : panel->findChildren<QLabel*>()) connect(item, &QLabel::linkActivated, &openLink);

    platform::addAboutVersionLine(this, kYearAndVersion, 368, 158);
    platform::addAboutOkButton(this, QRect(188, 144, 75, 25));
}

}  // namespace converter
