// The high-score window's background: the title over ten framed row panels on a
// blue-to-red gradient. The window lays its labels and name boxes over the panels, so the
// panels follow the window's row positions and take the colour of that row's name box.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "card_sketch.h"
#include "pictures.h"

using cardset::Suit;

namespace pictures {
namespace {

struct Row {
    int editTop;
    QColor fill;
};

const std::array<Row, 10> kRows = {{{64, QColor(125, 169, 196)},
                                    {102, QColor(125, 169, 196)},
                                    {140, QColor(145, 182, 204)},
                                    {177, QColor(145, 182, 204)},
                                    {216, QColor(145, 182, 204)},
                                    {254, QColor(186, 140, 135)},
                                    {291, QColor(186, 140, 135)},
                                    {329, QColor(186, 140, 135)},
                                    {368, QColor(186, 140, 135)},
                                    {405, QColor(186, 140, 135)}}};

// From left of the rank "10." to right of the score column, from above the name box to
// below the labels.
QRectF panelFor(const Row& row) {
    return QRectF(38, row.editTop - 6, 275, 30);
}

void drawBackground(QPainter& painter, const QRect& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(24, 52, 150));
    sky.setColorAt(0.5, QColor(92, 44, 120));
    sky.setColorAt(1.0, QColor(168, 30, 36));
    painter.fillRect(area, sky);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(4, 4, -5, -5));
}

void drawTitle(QPainter& painter, const QRect& area) {
    QFont font("DejaVu Serif");
    font.setPixelSize(32);
    font.setBold(true);
    painter.setFont(font);
    const QRect title(0, 10, area.width(), 42);
    painter.setPen(QColor(0, 0, 40, 150));
    painter.drawText(title.translated(2, 2), Qt::AlignCenter, "HIGH SCORES");
    painter.setPen(QColor(255, 222, 120));
    painter.drawText(title, Qt::AlignCenter, "HIGH SCORES");
}

void drawPanel(QPainter& painter, const Row& row) {
    const QRectF panel = panelFor(row);
    painter.setPen(QPen(QColor(20, 20, 40, 200), 2));
    painter.setBrush(row.fill);
    painter.drawRoundedRect(panel, 4, 4);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
}

void drawFooter(QPainter& painter, const QRect& area) {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(255, 222, 120));
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    for (int i = 0; i < 4; ++i) {
        painter.drawText(QRect(area.width() / 2 - 38 + 19 * i, 431, 18, 16), Qt::AlignCenter, suitSymbol(suits[i]));
    }
}

}  // namespace

QImage highScorePicture() {
    QImage image(351, 451, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = image.rect();
    drawBackground(painter, area);
    drawTitle(painter, area);
    for (const Row& row : kRows) drawPanel(painter, row);
    drawFooter(painter, area);
    return image;
}

}  // namespace pictures
