// "Congratulations" and "YOU WON!" in red on pink inside a violet double frame, confetti
// around the words and a "Click me" hint in the lower right corner.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <random>

#include "card_sketch.h"
#include "pictures.h"

using cardset::Suit;

namespace pictures {
namespace {

const QColor kViolet(118, 34, 150);
const QColor kRed(214, 10, 36);

QFont font(const char* family, int pixels, bool bold, bool italic = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void drawField(QPainter& painter, const QRect& area) {
    QLinearGradient pink(area.topLeft(), area.bottomLeft());
    pink.setColorAt(0.0, QColor(255, 226, 238));
    pink.setColorAt(1.0, QColor(250, 186, 214));
    painter.fillRect(area, pink);
    // Both stops share one colour and differ only in opacity, so the glow fades into the pink
    // beneath. For a 300 wide picture the radius is 135, more than half the 200 height, so a faint
    // glow still reaches the top and bottom edges.
    QRadialGradient glow(area.center(), area.width() * 0.45);
    glow.setColorAt(0.0, QColor(255, 246, 250, 200));
    glow.setColorAt(1.0, QColor(255, 246, 250, 0));
    painter.fillRect(area, glow);
}

// Confetti stays off the words and the corner suits so they stay crisp; a fixed seed keeps
// the picture the same from build to build.
bool keepsClear(const QRect& area, const QRect& words, const QPoint& at) {
    const QRect corner(0, 0, 26, 26);
    // Only the centre of a piece is tested, so its edge may reach a few pixels into a kept area.
    // QRect's right() and bottom() name the last pixel inside, hence 25 for a box of 26. The wide
    // last box holds the hint and also covers the bottom right corner, which needs no test of its
    // own.
    return !words.contains(at) && !corner.translated(area.topLeft()).contains(at) &&
           !corner.translated(area.right() - 25, area.top()).contains(at) &&
           !corner.translated(area.left(), area.bottom() - 25).contains(at) &&
           !QRect(area.right() - 90, area.bottom() - 25, 91, 26).contains(at);
}

void drawConfetti(QPainter& painter, const QRect& area, const QRect& words) {
    const QColor colours[] = {QColor(160, 80, 210), QColor(245, 180, 40), QColor(90, 170, 235), QColor(235, 90, 140),
                              QColor(120, 200, 140)};
    std::mt19937 random(1995);
    std::uniform_real_distribution<qreal> x(area.left(), area.right());
    std::uniform_real_distribution<qreal> y(area.top(), area.bottom());
    std::uniform_real_distribution<qreal> turn(0, 180);
    painter.setPen(Qt::NoPen);
    int placed = 0;
    // Rejected spots are simply drawn again; the limit on tries ends the loop even if the words
    // leave hardly any free room.
    for (int tries = 0; placed < 46 && tries < 2000; ++tries) {
        const QPointF at(x(random), y(random));
        if (!keepsClear(area, words, at.toPoint())) continue;
        // Saving and restoring around each piece stops the shifts and turns from adding up.
        painter.save();
        painter.translate(at);
        painter.rotate(turn(random));
        // Colour and shape follow the count of placed pieces, not of tries, so rejections don't
        // disturb the pattern. Of 46 pieces, numbers 0, 3, 6 up to 45 are dots, 16 in all, and the
        // other 30 are strips.
        painter.setBrush(colours[placed % 5]);
        if (placed % 3 == 0) {
            painter.drawEllipse(QPointF(0, 0), 1.8, 1.8);
        } else {
            painter.drawRect(QRectF(-3, -1.2, 6, 2.4));
        }
        painter.restore();
        ++placed;
    }
}

void drawFrame(QPainter& painter, const QRect& area) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kViolet, 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(3.5, 3.5, -3.5, -3.5));
    painter.setPen(QPen(kViolet, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(12, 12, -12, -12));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.drawRect(QRectF(area).adjusted(7.5, 7.5, -7.5, -7.5));
}

void drawCornerSuits(QPainter& painter, const QRect& area) {
    painter.setFont(font("DejaVu Sans", 14, false));
    painter.setPen(kViolet);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    // Positions count from the origin, not from the area's top left, so the area must start at (0,
    // 0); the same holds for the words.
    const QPoint corners[] = {
        {16, 14}, {area.width() - 32, 14}, {16, area.height() - 32}, {area.width() - 32, area.height() - 32}};
    for (int i = 0; i < 4; ++i) {
        painter.drawText(QRect(corners[i], QSize(16, 18)), Qt::AlignCenter, suitSymbol(suits[i]));
    }
}

void drawWords(QPainter& painter, const QRect& area) {
    painter.setPen(kRed);
    painter.setFont(font("DejaVu Serif", 27, true, true));
    painter.drawText(QRect(0, 38, area.width(), 40), Qt::AlignCenter, "Congratulations");

    const QRect won(0, 82, area.width(), 64);
    painter.setFont(font("DejaVu Sans", 42, true));
    painter.setPen(QColor(120, 0, 60, 110));
    // The translucent copy goes first, two pixels down and right, so the red text covers it and
    // leaves only a shadow.
    painter.drawText(won.translated(2, 2), Qt::AlignCenter, "YOU WON!");
    painter.setPen(kRed);
    painter.drawText(won, Qt::AlignCenter, "YOU WON!");

    painter.setFont(font("DejaVu Sans", 11, true, true));
    painter.setPen(kViolet);
    // The shortened box ends the hint at x 262 in a 300 wide picture, clear of the corner suit
    // whose box starts at 268.
    painter.drawText(QRect(0, 0, area.width() - 38, area.height() - 17), Qt::AlignRight | Qt::AlignBottom, "Click me");
}

}  // namespace

QImage endGamePicture() {
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area = image.rect();
    // A new QImage holds undefined pixels, so the field must come first and cover them all.
    drawField(painter, area);
    // The kept rectangle spans y 36 to 149, enough for both lines of text and the shadow. The 20
    // pixel margin holds the pieces off the frame.
    drawConfetti(painter, area.adjusted(20, 20, -20, -20), QRect(22, 36, 256, 114));
    drawFrame(painter, area);
    drawCornerSuits(painter, area);
    drawWords(painter, area);
    return image;
}

}  // namespace pictures
