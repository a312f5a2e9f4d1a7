/*
 * Builds a fixed-size About dialog from the shared about parts: a picture and two columns of text
 * on a panel, with a version line and an OK button below. Link labels carry a made-up address; one
 * handler turns it into a folder when the link is clicked and hands that to the desktop to open.
 */
#include "viewer/window/about_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "platform/qt/about_parts.h"

namespace viewer {
namespace {

// VADI_VERSION must expand to a string literal, since it is joined to the text before it at
// compile time.
constexpr const char* kYearAndVersion = "2026  v" VADI_VERSION;
constexpr int kLeftBlock = 176;
constexpr int kRightBlock = 336;
// Both columns use these heights, so their lines stand level.
constexpr int kRows[] = {16, 32, 48, 64, 80};

// Both links are resolved when clicked: the folder the viewer lists then, and the one
// it was started in.
constexpr const char* kListedFolderLink = "listed-folder:";
constexpr const char* kHomeFolderLink = "home-folder:";

}  // namespace

About::About(const QString& startFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("About");
    setWindowTitle("About ShowVXC");
    setFixedSize(456, 175);

    QFrame* panel = platform::addAboutPanel(this, QRect(2, 2, 452, 137));
    platform::addAboutPicture(panel, "Image1", "logo.jpg", QRect(2, 2, 168, 132));

    platform::addAboutText(panel, "Label1", "ShowVXC95", kLeftBlock, kRows[0]);
    platform::addAboutText(panel, "Label2", "Card-set viewer", kLeftBlock, kRows[1]);
    platform::addAboutText(panel, "Label3", "for the Vadi95 game", kLeftBlock, kRows[2]);
    platform::addAboutText(panel, "Label4", "PC and Amiga sets", kLeftBlock, kRows[3]);
    platform::addAboutLink(panel, "Label5", "listed folder", kListedFolderLink, kLeftBlock, kRows[4], false);
    platform::addAboutText(panel, "Label6", "Vadi95 project", kRightBlock, kRows[0]);
    platform::addAboutText(panel, "Label7", "Klondike, Quatro", kRightBlock, kRows[1]);
    platform::addAboutText(panel, "Label8", "and card sets", kRightBlock, kRows[2]);
    platform::addAboutText(panel, "Label9", "free software", kRightBlock, kRows[3]);
    platform::addAboutLink(panel, "Label10", "start folder", kHomeFolderLink, kRightBlock, kRows[4], false);
    platform::addAboutLink(panel, "Label11", "Card sets listed", kListedFolderLink, 238, 104, true);
    platform::addAboutLink(panel, "Label13", "Where I started", kHomeFolderLink, 311, 120, true);

    // Runs after the labels are made, as findChildren sees only those that exist; labels without a
    // link are connected too but never emit linkActivated.
    for (QLabel* item : panel->findChildren<QLabel*>()) {
        connect(item, &QLabel::linkActivated, this, [startFolder](const QString& target) {
            // Any target but the listed-folder one opens the start folder, which is captured by
            // value because the handler outlives the constructor.
            const QString folder = target == kListedFolderLink ? QDir::currentPath() : startFolder;
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        });
    }

    platform::addAboutVersionLine(this, kYearAndVersion, 368, 158);
    platform::addAboutOkButton(this, QRect(188, 144, 75, 25));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // rect() already has the fixed size, so its centre is (227, 87); on a screen area centred
        // at (959, 539) the window moves to (732, 452).
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace viewer
