#include "viewer/window/about_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "platform/qt/embedded_picture.h"

namespace viewer {
namespace {

constexpr const char* kYearAndVersion = "2026  v" VADI_VERSION;
constexpr int kLeftBlock = 176;
constexpr int kRightBlock = 336;
constexpr int kRows[] = {16, 32, 48, 64, 80};

// Both links are resolved when clicked: the folder the viewer lists then, and the one
// it was started in.
constexpr const char* kListedFolderLink = "listed-folder:";
constexpr const char* kHomeFolderLink = "home-folder:";

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* item = new QLabel(text, parent);
    item->setObjectName(name);
    item->move(x, y);
    item->adjustSize();
    return item;
}

QLabel* link(QWidget* parent, const char* name, const QString& text, const char* target, int x, int y, bool bold) {
    auto* item = label(parent, name, QString("<a href=\"%1\" style=\"color:#0000ff\">%2</a>").arg(target, text), x, y);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    item->adjustSize();
    item->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return item;
}

}  // namespace

About::About(const QString& startFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("About");
    setWindowTitle("About ShowVXC");
    setFixedSize(456, 175);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(2, 2, 452, 137);

    auto* logo = new QLabel(panel);
    logo->setObjectName("Image1");
    logo->setGeometry(2, 2, 168, 132);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap::fromImage(platform::embeddedPicture("logo.jpg")));

    label(panel, "Label1", "ShowVXC95", kLeftBlock, kRows[0]);
    label(panel, "Label2", "Card-set viewer", kLeftBlock, kRows[1]);
    label(panel, "Label3", "for the Vadi95 game", kLeftBlock, kRows[2]);
    label(panel, "Label4", "PC and Amiga sets", kLeftBlock, kRows[3]);
    link(panel, "Label5", "listed folder", kListedFolderLink, kLeftBlock, kRows[4], false);
    label(panel, "Label6", "Vadi95 project", kRightBlock, kRows[0]);
    label(panel, "Label7", "Klondike, Quatro", kRightBlock, kRows[1]);
    label(panel, "Label8", "and card sets", kRightBlock, kRows[2]);
    label(panel, "Label9", "free software", kRightBlock, kRows[3]);
    link(panel, "Label10", "start folder", kHomeFolderLink, kRightBlock, kRows[4], false);
    link(panel, "Label11", "Card sets listed", kListedFolderLink, 238, 104, true);
    link(panel, "Label13", "Where I started", kHomeFolderLink, 311, 120, true);

    for (QLabel* item : panel->findChildren<QLabel*>()) {
        connect(item, &QLabel::linkActivated, this, [startFolder](const QString& target) {
            const QString folder = target == kListedFolderLink ? QDir::currentPath() : startFolder;
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        });
    }

    auto* version = label(this, "Label12", kYearAndVersion, 368, 158);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    version->adjustSize();

    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(188, 144, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace viewer
