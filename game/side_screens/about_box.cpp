/*
 * Builds a fixed-size dialog of texts and pictures and routes its clicks through one event filter.
 * The constructor installs the dialog as filter on each label that reacts, and link() also records
 * the label's target in a map. A left click on a block's title shows a picture over that block, a
 * click on the picture hides it, and a click on a link passes its target to the opener. Hiding the
 * dialog puts the pictures away, so the next showing starts with the blocks visible.
 */
#include "game/side_screens/about_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/about_parts.h"

namespace game {
namespace {

// Left edges and row tops of both blocks, in the panel's pixels. The covering pictures start one
// pixel further right, at 193 and 369, so a changed edge needs its picture moved too.
constexpr int kLeftBlock = 192;
constexpr int kRightBlock = 368;
constexpr int kRows[] = {24, 40, 56, 72, 88};

bool isLeftClick(const QEvent* event) {
    // The type is tested first because the cast is valid only for a mouse event.
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

About::About(const QString& helpPagePath, const QString& startFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openLink_([](const QUrl& target) { QDesktopServices::openUrl(target); }) {
    setObjectName("About");
    setWindowTitle("About Vadi Plus");
    setFixedSize(498, 172);

    QFrame* panel = platform::addAboutPanel(this, QRect(2, 2, 495, 143));
    platform::addAboutPicture(panel, "Image1", "logo.jpg", QRect(2, 2, 169, 130));

    // openUrl needs a scheme, which fromLocalFile adds to a plain path.
    const QUrl helpPage = QUrl::fromLocalFile(helpPagePath);
    const QUrl cardSetFolder = QUrl::fromLocalFile(startFolder);
    Label1 = platform::addAboutText(panel, "Label1", "Vadi95", kLeftBlock, kRows[0]);
    platform::addAboutText(panel, "Label2", "Klondike and Quatro", kLeftBlock, kRows[1]);
    platform::addAboutText(panel, "Label3", "patience for Linux", kLeftBlock, kRows[2]);
    platform::addAboutText(panel, "Label4", "version " VADI_VERSION, kLeftBlock, kRows[3]);
    link(panel, "Label5", "help page", helpPage, kLeftBlock, kRows[4], false);
    Label6 = platform::addAboutText(panel, "Label6", "Card sets", kRightBlock, kRows[0]);
    platform::addAboutText(panel, "Label7", "harrow.vxc by us", kRightBlock, kRows[1]);
    platform::addAboutText(panel, "Label8", "make your own with", kRightBlock, kRows[2]);
    platform::addAboutText(panel, "Label9", "bmp2vxc95", kRightBlock, kRows[3]);
    link(panel, "Label10", "card-set folder", cardSetFolder, kRightBlock, kRows[4], false);
    link(panel, "Label11", "How to play", helpPage, 176, 108, true);
    link(panel, "Label13", "Your card sets", cardSetFolder, 248, 127, true);
    // The titles are plain texts, so they get the filter here; link() installs it for its own
    // labels.
    Label1->installEventFilter(this);
    Label6->installEventFilter(this);

    // Created after the blocks so that, once shown, each covers its block.
    Image3 = platform::addAboutPicture(panel, "Image3", "about_cards.jpg", QRect(193, 3, 100, 120));
    Image2 = platform::addAboutPicture(panel, "Image2", "about_table.jpg", QRect(369, 3, 100, 120));
    // An explicit hide is needed: Qt shows a child along with its parent unless it was hidden
    // itself.
    Image3->hide();
    Image2->hide();
    Image3->installEventFilter(this);
    Image2->installEventFilter(this);

    platform::addAboutVersionLine(this, "2026  v" VADI_VERSION, 408, 158);
    platform::addAboutOkButton(this, QRect(220, 147, 75, 25));
}

QLabel* About::link(QWidget* parent, const char* name, const QString& caption, const QUrl& target, int x, int y,
                    bool bold) {
    QLabel* label = platform::addAboutText(parent, name, caption, x, y);
    QFont font = label->font();
    font.setBold(bold);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // Bold text can be wider than the text first measured, so the label is sized again after the
    // font is set.
    label->adjustSize();
    label->installEventFilter(this);
    links_[label] = target;
    return label;
}

void About::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Adds the distance between the two centres to the present position. With the screen's
        // centre at (960, 540), the frame's at (400, 300) and the position (150, 200), the dialog
        // moves to (710, 440).
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
}

// Every way of closing ends in hiding the window, so the pictures are hidden here.
void About::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and leaves an open
    // picture as it is.
    if (!event->spontaneous()) FormClose();
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    if (!isLeftClick(event)) return QDialog::eventFilter(watched, event);
    if (watched == Label1) {
        Label1Click();
    } else if (watched == Image3) {
        Image3Click();
    } else if (watched == Label6) {
        Label6Click();
    } else if (watched == Image2) {
        Image2Click();
    } else if (const auto found = links_.find(watched); found != links_.end()) {
        openLink_(found->second);
    } else {
        return QDialog::eventFilter(watched, event);
    }
    // The click ends here and does not reach the label itself.
    return true;
}

// The numbers do not pair up: Label1 goes with Image3 on the left, Label6 with Image2 on the
// right.
void About::Label1Click() {
    Image3->show();
}
void About::Image3Click() {
    Image3->hide();
}
void About::Label6Click() {
    Image2->show();
}
void About::Image2Click() {
    Image2->hide();
}

void About::FormClose() {
    Image2->hide();
    Image3->hide();
}

}  // namespace game
