#include "harrow_pictures.h"

#include "card_back.h"
#include "card_picture.h"
#include "court_faces.h"
#include "foundation_marks.h"
#include "pip_faces.h"

namespace harrow {
namespace {

constexpr int kFirstFoundationMark = 53;
constexpr int kJack = 11;

void drawFace(QPainter& painter, int face) {
    const int rank = face / 4 + 1;
    const Suit suit = kSuits[face % 4];
    if (rank < kJack)
        drawPipFace(painter, rank, suit);
    else
        drawCourtFace(painter, static_cast<Court>(rank - kJack), suit);
}

}  // namespace

QImage drawHarrowPicture(int k) {
    QImage picture = whitePicture();
    QPainter painter(&picture);
    prepare(painter);
    if (k == 0)
        drawCardBack(painter);
    else if (k < kFirstFoundationMark)
        drawFace(painter, k - 1);
    else
        drawFoundationMark(painter, kSuits[k - kFirstFoundationMark]);
    painter.end();
    return picture;
}

}  // namespace harrow
