#include "converter/window/about_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

namespace converter {
namespace {

constexpr const char* kYearAndVersion = "2026  v1.51";

// Three fanned cards on green cloth: the programs' mark until the artwork brings its own.
QPixmap logoPicture() {
    QPixmap logo(168, 132);
    logo.fill(QColor(0, 96, 48));
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor suits[] = {QColor(20, 20, 20), QColor(200, 20, 30), QColor(20, 20, 20)};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(84, 170);
        painter.rotate(-24 + 24 * i);
        const QRectF card(-27, -150, 54, 78);
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, 5, 5);
        painter.setPen(suits[i]);
        QFont font("DejaVu Sans", 20, QFont::Bold);
        painter.setFont(font);
        painter.drawText(card, Qt::AlignCenter, QStringList{"\u2663", "\u2665", "\u2660"}[i]);
        painter.restore();
    }
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
    painter.drawText(QRect(0, 2, 168, 16), Qt::AlignCenter, "VXC");
    return logo;
}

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
    logo->setPixmap(logoPicture());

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
