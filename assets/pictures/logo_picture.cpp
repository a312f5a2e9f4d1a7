// The programs' logo: a fan of five cards on green cloth over the name "VADI95".
#include <QFont>
#include <QPainter>

#include "card_sketch.h"
#include "pictures.h"

using cardset::Suit;

namespace pictures {

QImage logoPicture() {
    QImage image(169, 130, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawFelt(painter, image.rect());

    struct Fanned {
        const char* rank;
        Suit suit;
    };
    const Fanned cards[] = {
        {"10", Suit::Clubs}, {"J", Suit::Diamonds}, {"Q", Suit::Spades}, {"K", Suit::Hearts}, {"A", Suit::Spades}};
    for (int i = 0; i < 5; ++i) {
        painter.save();
        // The pivot lies 20 pixels below the picture's lower edge, and each card sits 76 to 132
        // above it. The middle card, at angle 0, thus spans y 18 to 74, clear of the name's box at
        // 90. Cards are painted left to right, each over its left neighbour, which keeps its top
        // left rank in view.
        painter.translate(84.5, 150);
        painter.rotate(-28 + 14 * i);
        drawCardFace(painter, QRectF(-19, -132, 38, 56), cards[i].rank, cards[i].suit);
        painter.restore();
    }

    QFont font("DejaVu Serif");
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    const QRect name(0, 90, 169, 36);
    painter.setPen(QColor(0, 30, 10, 170));
    painter.drawText(name.translated(2, 2), Qt::AlignCenter, "VADI95");
    painter.setPen(QColor(250, 212, 90));
    painter.drawText(name, Qt::AlignCenter, "VADI95");
    return image;
}

}  // namespace pictures
