/*
 * Builds the child widgets of an About box at fixed places. Each widget gets a Qt parent, which
 * deletes it, so the returned pointers own nothing. The link and the version line start as a plain
 * caption from addAboutText and are then restyled, so the placing is done in one spot.
 */
#include "platform/qt/about_parts.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/embedded_picture.h"

namespace platform {
namespace {

// font() gives a copy, so the change must be set back. Bold letters are wider, so the label is
// measured again or its end could be cut off.
void setBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
}

}  // namespace

QFrame* addAboutPanel(QDialog* box, const QRect& geometry) {
    auto* panel = new QFrame(box);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* addAboutPicture(QWidget* parent, const char* name, const QString& file, const QRect& where) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(where);
    label->setScaledContents(true);
    // A picture that cannot be loaded gives a null pixmap, and the label stays empty.
    label->setPixmap(QPixmap::fromImage(embeddedPicture(file)));
    return label;
}

QLabel* addAboutText(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = new QLabel(caption, parent);
    if (name) label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* addAboutLink(QWidget* parent, const char* name, const QString& caption, const QString& target, int x, int y,
                     bool bold) {
    // One arg call fills both places in a single pass, so a %2 inside target is not replaced by
    // the caption.
    QLabel* label =
        addAboutText(parent, name, QString("<a href=\"%1\" style=\"color:#0000ff\">%2</a>").arg(target, caption), x, y);
    setBold(label, bold);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

QLabel* addAboutVersionLine(QDialog* box, const QString& caption, int x, int y) {
    QLabel* label = addAboutText(box, "Label12", caption, x, y);
    setBold(label, true);
    return label;
}

QPushButton* addAboutOkButton(QDialog* box, const QRect& geometry) {
    auto* ok = new QPushButton("Ok", box);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(geometry);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    return ok;
}

}  // namespace platform
