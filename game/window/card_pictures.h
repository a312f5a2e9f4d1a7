#pragma once
// The loaded card set as the table draws it: the sheet of every picture, the empty-pile
// picture made from the card back, and the set's own colours.
#include <QImage>
#include <QPainter>
#include <string>

#include "cardset/cardset.h"
#include "game/window/table_colours.h"

namespace game {

class CardPictures {
public:
    CardPictures();

    // Replaces the sheet with the set at `path`; false (and an empty sheet) when the file
    // is not a card set. The set colours change only when an Amiga set is loaded.
    bool load(const std::string& path);
    // The same with a set loaded elsewhere.
    bool take(cardset::SheetLoadResult result);

    bool sheetLoaded() const { return sheetLoaded_; }
    const CardSetColours& colours() const { return colours_; }

    // Device pixels per table unit where the pictures are drawn. At any other scale than 1
    // the pictures are scaled smoothly once, at the first drawing after they or the scale
    // changed, so that drawing them is a plain copy of sharp pixels.
    void setDeviceScale(double scale);
    void drawCell(QPainter& painter, QPoint at, int cell) const;
    void drawEmptyPile(QPainter& painter, QPoint at) const;
    // A picture of table units for this scale, to draw on with drawCell.
    QImage canvas(QSize tableUnits) const;

    // Paints the four corner pixels of every sheet cell in `cornerColour` and those of the
    // empty-pile picture in the player's table colour, so cards sit round on the cloth.
    void RecolourCorners(std::uint32_t cornerColour, std::uint32_t tableColour);

    static QRect cellRect(int cell);

private:
    // `image` as drawn at the device scale: itself at scale 1, else its scaled copy, made
    // into `scaled` when that is empty.
    const QImage& shown(const QImage& image, QImage& scaled) const;
    void forgetScaledCopies();

    cardset::Image pixels_;  // owns the pixels sheet_ shows and writes
    QImage sheet_;
    QImage emptyPile_;
    double deviceScale_ = 1.0;
    // sheet_ and emptyPile_ at deviceScale_ once drawn; empty at scale 1.
    mutable QImage scaledSheet_;
    mutable QImage scaledEmptyPile_;
    CardSetColours colours_;
    bool sheetLoaded_ = false;
};

}  // namespace game
