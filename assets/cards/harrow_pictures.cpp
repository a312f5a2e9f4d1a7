/*
 * Maps a picture number to its drawing: the back, a pip or court face, or a foundation mark.
 * drawHarrowPicture only wraps paintHarrowPicture in a white image with a prepared painter, so a
 * change to the latter shows at every size.
 */
#include "harrow_pictures.h"

#include "card_back.h"
#include "card_picture.h"
#include "court_faces.h"
#include "foundation_marks.h"
#include "pip_faces.h"

namespace harrow {
namespace {

void drawFace(QPainter& painter, int cardCode) {
    const int rank = cardset::rankOf(cardCode);
    const cardset::Suit suit = cardset::suitOf(cardCode);
    if (rank < cardset::kJackRank)
        drawPipFace(painter, rank, suit);
    else
        drawCourtFace(painter, static_cast<Court>(rank - cardset::kJackRank), suit);
}

}  // namespace

QImage drawHarrowPicture(int k) {
    QImage picture = whitePicture();
    QPainter painter(&picture);
    prepare(painter);
    paintHarrowPicture(painter, k);
    painter.end();
    return picture;
}

void paintHarrowPicture(QPainter& painter, int k) {
    if (k == cardset::kPcBackPicture)
        drawCardBack(painter);
    else if (cardset::isPcFacePicture(k))
        drawFace(painter, cardset::cardCodeOfPcPicture(k));
    else
        drawFoundationMark(painter);
}

}  // namespace harrow
