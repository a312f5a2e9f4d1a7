#include "converter/window/about_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/qt/embedded_picture.h"

namespace converter {
namespace {

constexpr const char* kYearAndVersion = "2026  v" VADI_VERSION;

QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* item = new QLabel(text, parent);
    item->move(x, y);
    item->adjustSize();
    return item;
}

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

QLabel* link(QWidget* parent, const QString& text, const QString& target, int x, int y, bool bold) {
    auto* item = label(parent, QString("<a href=\"%1\" style=\"color:#0000ff\">%2</a>").arg(target, text), x, y);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    item->adjustSize();
    item->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(item, &QLabel::linkActivated, &openLink);
    return item;
}

}  // namespace

AboutWindow::AboutWindow(const QString& helpPath, QWidget* parent) : QDialog(parent) {
    setObjectName("about");
    setWindowTitle("BMP2VXC");
    setFixedSize(453, 173);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(2, 2, 450, 137);

    auto* logo = new QLabel(panel);
    logo->setObjectName("Image1");
    logo->setGeometry(2, 2, 168, 132);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap::fromImage(platform::embeddedPicture("logo.jpg")));

    const QString help = QUrl::fromLocalFile(helpPath).toString();
    label(panel, "BMP2VXC95", 176, 16);
    label(panel, "Card-set converter", 176, 32);
    label(panel, "for the Vadi95 game", 176, 48);
    label(panel, "BMP series to VXC", 176, 64);
    link(panel, "help page", help, 176, 80, false);
    label(panel, "Vadi95 project", 336, 16);
    label(panel, "Klondike, Quatro", 336, 32);
    label(panel, "and card sets", 336, 48);
    label(panel, "free software", 336, 64);
    link(panel, "card-set folder", kCardSetFolderLink, 336, 80, false);
    link(panel, "How to make a card set", help, 230, 104, true);
    link(panel, "Card sets here", kCardSetFolderLink, 302, 120, true);

    auto* version = label(this, kYearAndVersion, 368, 158);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    version->adjustSize();

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(188, 144, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace converter
