#include "game/side_screens/high_score_window.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStringDecoder>

#include "game/files/high_score_file.h"
#include "platform/qt/embedded_picture.h"

namespace game {
namespace {

constexpr int kWidth = 351;
constexpr int kHeight = 451;
constexpr int kLabelHeight = 16;
constexpr int kRankLeft = 56;
constexpr int kTenthRankLeft = 50;
constexpr int kNameLeft = 88;
constexpr int kTimeCaptionLeft = 205;
constexpr int kScoreCaptionLeft = 255;
// Inside the frame of the row panels of the picture.
constexpr int kPanelInnerRight = 309;
constexpr int kValueGap = 2;
// The longest value a row must show whole, in its widest characters.
constexpr char16_t kWidestValue[] = u"-00000";
constexpr QSize kNameEditSize(110, 18);
constexpr int kNameLength = 15;

constexpr std::array<int, HighScoreTable::kRows> kLabelTop = {66, 105, 143, 180, 218, 256, 293, 331, 369, 408};
constexpr std::array<int, HighScoreTable::kRows> kEditTop = {64, 102, 140, 177, 216, 254, 291, 329, 368, 405};
const std::array<QColor, HighScoreTable::kRows> kEditColour = {
    QColor(125, 169, 196), QColor(125, 169, 196), QColor(145, 182, 204), QColor(145, 182, 204), QColor(145, 182, 204),
    QColor(186, 140, 135), QColor(186, 140, 135), QColor(186, 140, 135), QColor(186, 140, 135), QColor(186, 140, 135)};

// Names typed here are stored as UTF-8; a line that is not UTF-8 comes from an older file
// written in a single-byte code page.
QString textOf(const std::string& line) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

QFont labelFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The captions leave a value little room: the font shrinks, narrowed where the family has
// a condensed face, until six characters fit the narrower of the two value boxes.
QFont valueFont(int boxWidth) {
    QFont font = labelFont(false);
    font.setStretch(QFont::Condensed);
    for (int size = 12; size > 7; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(QString::fromUtf16(kWidestValue)) <= boxWidth) break;
    }
    return font;
}

}  // namespace

HighScore::HighScore(HighScoreTable& table, StartupFolder folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), table_(table), folder_(std::move(folder)) {
    setObjectName("HighScore");
    // The window has no title bar; a screen reader names it as the menu does.
    setAccessibleName("Highscore list");
    setFixedSize(kWidth, kHeight);
    QPalette blackText = palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    setPalette(blackText);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage picture = platform::embeddedPicture("highscore.jpg");
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->installEventFilter(this);

    for (int row = 0; row < HighScoreTable::kRows; ++row) createLabels(row);
    for (int row = 0; row < HighScoreTable::kRows; ++row) createNameEdit(row);
    Name_[0]->installEventFilter(this);
    RefreshHighScoreLabels();
}

// Only the first row's name takes clicks of its own; the other labels are part of the
// picture, so a click on them closes the window like a click beside them.
void HighScore::createLabels(int row) {
    const int top = kLabelTop[static_cast<std::size_t>(row)];
    const auto place = [&](const QString& name, const QString& text, QRect where, Qt::Alignment alignment,
                           bool bold = false) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(where);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setFont(labelFont(bold));
        if (name != "Name1") label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    const QString number = QString::number(row + 1);
    const int rankLeft = row == HighScoreTable::kRows - 1 ? kTenthRankLeft : kRankLeft;
    place("Rank" + number, number + ".", QRect(rankLeft, top, kNameLeft - rankLeft, kLabelHeight), Qt::AlignLeft, true);
    Name_[static_cast<std::size_t>(row)] =
        place("Name" + number, {}, QRect(kNameLeft, top, kNameEditSize.width(), kLabelHeight), Qt::AlignLeft);
    // Each value starts just after its caption and ends before the next caption or the
    // panel's edge; a longer value is cut at its box, never drawn over a caption.
    const QFontMetrics captions(labelFont(false));
    const int captionWidth = std::max(captions.horizontalAdvance("T:"), captions.horizontalAdvance("S:"));
    const int timeLeft = kTimeCaptionLeft + captionWidth + kValueGap;
    const int scoreLeft = kScoreCaptionLeft + captionWidth + kValueGap;
    const int timeWidth = kScoreCaptionLeft - kValueGap - timeLeft;
    const int scoreWidth = kPanelInnerRight - scoreLeft;
    const QFont valueText = valueFont(std::min(timeWidth, scoreWidth));
    const auto at = static_cast<std::size_t>(row);
    // The captions read out in words; "T:" and "S:" say little when heard.
    place("TimeCaption" + number, "T:", QRect(kTimeCaptionLeft, top, captionWidth, kLabelHeight), Qt::AlignLeft)
        ->setAccessibleName("Time");
    Time_[at] = place("Time" + number, {}, QRect(timeLeft, top, timeWidth, kLabelHeight), Qt::AlignLeft);
    Time_[at]->setFont(valueText);
    place("ScoreCaption" + number, "S:", QRect(kScoreCaptionLeft, top, captionWidth, kLabelHeight), Qt::AlignLeft)
        ->setAccessibleName("Score");
    score_[at] = place("score" + number, {}, QRect(scoreLeft, top, scoreWidth, kLabelHeight), Qt::AlignLeft);
    score_[at]->setFont(valueText);
}

void HighScore::createNameEdit(int row) {
    auto* box = new QLineEdit(this);
    box->setObjectName("NameEdit" + QString::number(row + 1));
    box->setGeometry(QRect(QPoint(kNameLeft, kEditTop[static_cast<std::size_t>(row)]), kNameEditSize));
    box->setMaxLength(kNameLength);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);  // fifteen characters fit the box without scrolling
    box->setFont(font);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, kEditColour[static_cast<std::size_t>(row)]);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    box->hide();
    connect(box, &QLineEdit::returnPressed, this, &HighScore::NameEdit1KeyDown);
    NameEdit_[static_cast<std::size_t>(row)] = box;
}

void HighScore::showList() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    centreOnDesktop();
    exec();
}

void HighScore::showNameEntry(int row) {
    RefreshHighScoreLabels();
    if (!isVisible()) {
        centreOnDesktop();
        show();
    }
    raise();
    activateWindow();
    QLineEdit* box = nameEdit(row);
    box->show();
    box->setFocus();
}

void HighScore::RefreshHighScoreLabels() {
    for (int row = 0; row < HighScoreTable::kRows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        Name_[at]->setText(textOf(table_.name(row)));
        score_[at]->setText(textOf(table_.score(row)));
        Time_[at]->setText(textOf(table_.time(row)));
    }
}

bool HighScore::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == Image1) Image1Click();
            if (watched == Name_[0]) Name1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HighScore::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshHighScoreLabels();
    QDialog::changeEvent(event);
}

void HighScore::showEvent(QShowEvent* event) {
    RefreshHighScoreLabels();
    QDialog::showEvent(event);
}

// Only a click on the picture closes the window; Escape does not.
void HighScore::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HighScore::centreOnDesktop() {
    const QScreen* desktop = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (desktop) move(desktop->geometry().center() - rect().center());
}

void HighScore::Image1Click() {
    reject();
}

void HighScore::Name1Click() {
    NameEdit_[0]->show();
}

// Enter in any box stores the box of the latest ranked row, whichever box it was. The
// labels show the name before the save, which may fail, and the merged table after it.
void HighScore::NameEdit1KeyDown() {
    std::optional<NameConfirmation> confirmation;
    if (const int row = table_.EntryRow(); row != HighScoreTable::kNoEntry) {
        confirmation = table_.ConfirmName(nameEdit(row)->text().toStdString());
    }
    for (QLineEdit* box : NameEdit_) box->hide();
    RefreshHighScoreLabels();
    SaveHighScores(table_, confirmation, folder_);
    RefreshHighScoreLabels();
}

}  // namespace game
