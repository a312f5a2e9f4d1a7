#pragma once
// The parts every About box of the programs is built from: a sunken panel, pictures, plain
// and linked captions, the bold year-and-version line and the button that closes the box.
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {

QFrame* addAboutPanel(QDialog* box, const QRect& geometry);
// An embedded picture scaled into its place.
QLabel* addAboutPicture(QWidget* parent, const char* name, const QString& file, const QRect& where);
// A caption sized to its text, its top left corner at (x, y); a null name leaves it unnamed.
QLabel* addAboutText(QWidget* parent, const char* name, const QString& caption, int x, int y);
// A blue link; the caller connects linkActivated, which hands over `target`.
QLabel* addAboutLink(QWidget* parent, const char* name, const QString& caption, const QString& target, int x, int y,
                     bool bold);
QLabel* addAboutVersionLine(QDialog* box, const QString& caption, int x, int y);
// Named "BitBtn1" and captioned "Ok" in every box; the default button, a click accepts the box.
QPushButton* addAboutOkButton(QDialog* box, const QRect& geometry);

}  // namespace platform
