#pragma once
// The loaded card set as the table draws it: the sheet of every picture, the empty-pile
// picture made from the card back, and the set's own colours.
#include <QImage>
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

    bool sheetLoaded() const { return sheetLoaded_; }
    const QImage& sheet() const { return sheet_; }
    const QImage& emptyPile() const { return emptyPile_; }
    const CardSetColours& colours() const { return colours_; }

    // Paints the four corner pixels of every sheet cell in `cornerColour` and those of the
    // empty-pile picture in the player's table colour, so cards sit round on the cloth.
    void RecolourCorners(std::uint32_t cornerColour, std::uint32_t tableColour);

    static QRect cellRect(int cell);

private:
    cardset::Image pixels_;  // owns the pixels sheet_ shows and writes
    QImage sheet_;
    QImage emptyPile_;
    CardSetColours colours_;
    bool sheetLoaded_ = false;
};

}  // namespace game
