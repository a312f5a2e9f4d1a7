// The About box's two small pictures: an ace close up, and a Klondike table in miniature.
#include <QFont>
#include <QPainter>

#include "card_sketch.h"
#include "pictures.h"

using cardset::Suit;

namespace pictures {
namespace {

// Changes the painter's font and pen without restoring them, so it is called last. The text box
// covers y 98 to 118 of the 120-pixel picture.
void caption(QPainter& painter, const QString& text) {
    QFont font("DejaVu Serif");
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(250, 212, 90));
    painter.drawText(QRect(0, 98, 100, 20), Qt::AlignCenter, text);
}

}  // namespace

QImage aboutCardsPicture() {
    QImage image(100, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A new QImage starts with undefined pixels, so the felt goes down first, over the whole area.
    drawFelt(painter, image.rect());
    painter.save();
    // Both cards are centred on the origin and so turn about their own middle; the restore
    // afterwards keeps the next card and the caption from inheriting the turn.
    painter.translate(50, 52);
    painter.rotate(12);
    drawCardBack(painter, QRectF(-30, -42, 60, 84));
    painter.restore();
    painter.save();
    painter.translate(48, 50);
    painter.rotate(-8);
    drawCardFace(painter, QRectF(-31, -44, 62, 88), "A", Suit::Hearts);
    painter.restore();
    caption(painter, "harrow");
    return image;
}

QImage aboutTablePicture() {
    QImage image(100, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFelt(painter, image.rect());
    const QSizeF card(12, 17);
    // Seven columns 13.6 apart: the last runs from x 84.6 to 96.6, inside the 100-pixel width.
    const auto slot = [&](int column, qreal top) { return QRectF(QPointF(3 + 13.6 * column, top), card); };

    drawCardBack(painter, slot(0, 6));
    drawCardFace(painter, slot(1, 6), "", Suit::Diamonds);
    const Suit foundations[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // The foundations take columns 3 to 6, leaving column 2 empty.
    for (int i = 0; i < 4; ++i) drawCardFace(painter, slot(3 + i, 6), "", foundations[i]);

    const Suit tops[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades,
                         Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // A pile has as many backs as its index, each 4 pixels lower, then one face on top. The last
    // pile's face starts at 30 + 24 = 54 and ends at 71, clear of the caption.
    for (int pile = 0; pile < 7; ++pile) {
        for (int down = 0; down < pile; ++down) drawCardBack(painter, slot(pile, 30 + 4 * down));
        drawCardFace(painter, slot(pile, 30 + 4 * pile), "", tops[pile]);
    }
    caption(painter, "Klondike");
    return image;
}

}  // namespace pictures
