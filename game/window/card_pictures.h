#pragma once
// The loaded card set as the table draws it: the sheet of every picture, the empty-pile
// picture made from the card back, and the set's own colours.
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "assets/cards/harrow_hidpi.h"
#include "cardset/cardset.h"
#include "game/window/table_colours.h"

namespace game {

class CardPictures {
public:
    CardPictures();

    // Replaces the sheet with the set at `path`; false (and an empty sheet) when the file
    // is not a card set. The set colours change only when an Amiga set is loaded.
    bool load(const std::string& path);
    // The same with a set loaded elsewhere; start-up names its set from the current folder, so
    // the set's larger drawings are looked for there.
    bool take(cardset::SheetLoadResult result);

    bool sheetLoaded() const { return sheetLoaded_; }
    const CardSetColours& colours() const { return colours_; }

    // Device pixels per table unit where the pictures are drawn. At any other scale than 1
    // the pictures are scaled smoothly once, at the first drawing after they or the scale
    // changed, so that drawing them is a plain copy of sharp pixels. Our own harrow is
    // scaled from its larger drawings instead where the scale takes one (harrow_hidpi.h).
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
    // into `scaled` when that is empty. `larger`, when there is one, is the same picture
    // drawn larger, scaled from instead.
    const QImage& shown(const QImage& image, QImage& scaled, const QImage& larger) const;
    void forgetScaledCopies();
    void forgetSet(std::filesystem::path folder);
    // Our harrow drawn at the larger scale the device scale takes, read at the first drawing
    // that needs it; null when the loaded set is not ours or its drawing is not at hand.
    const QImage& hidpiSheet() const;
    // Each cell's corners as those of sheet_, in every device pixel they grew into.
    void paintHidpiCorners() const;
    QImage hidpiEmptyPile() const;

    cardset::Image pixels_;  // owns the pixels sheet_ shows and writes
    QImage sheet_;
    QImage emptyPile_;
    double deviceScale_ = 1.0;
    // Where the loaded set's larger drawings would lie.
    std::filesystem::path setFolder_;
    // The larger drawing hidpi_ was read from, or was looked for; its corners are those of sheet_.
    mutable const harrow::HidpiSheet* hidpiRead_ = nullptr;
    mutable QImage hidpi_;
    // sheet_ and emptyPile_ at deviceScale_ once drawn; empty at scale 1.
    mutable QImage scaledSheet_;
    mutable QImage scaledEmptyPile_;
    CardSetColours colours_;
    bool sheetLoaded_ = false;
};

}  // namespace game
