#pragma once
// The colours and the held object of each court figure, in the classic court colours:
// red, blue, gold and black.
#include <QRgb>

#include "cardset/card_identity.h"

namespace harrow {

enum class Court { Jack, Queen, King };

enum class HeldObject { Sword, Axe, Sceptre, Halberd, Flower, Leaf };

struct CourtGarb {
    QRgb robe;    // the cloak over the shoulders
    QRgb tunic;   // the panel down the middle
    QRgb accent;  // headgear cloth, sleeve and small details
    HeldObject held;
};

inline constexpr QRgb kCourtRed = qRgb(204, 32, 40);
inline constexpr QRgb kCourtBlue = qRgb(34, 68, 168);
inline constexpr QRgb kCourtGold = qRgb(242, 192, 44);
inline constexpr QRgb kCourtBlack = qRgb(32, 30, 34);
inline constexpr QRgb kSkin = qRgb(252, 224, 196);
inline constexpr QRgb kHair = qRgb(236, 176, 36);
inline constexpr QRgb kSteel = qRgb(206, 214, 226);
inline constexpr QRgb kLeafGreen = qRgb(40, 140, 70);

// Indexed by court, then suit.
inline constexpr CourtGarb kCourtGarb[3][4] = {
    {{kCourtBlue, kCourtRed, kCourtRed, HeldObject::Halberd},
     {kCourtRed, kCourtBlue, kCourtBlack, HeldObject::Axe},
     {kCourtRed, kCourtGold, kCourtBlue, HeldObject::Leaf},
     {kCourtBlack, kCourtRed, kCourtBlue, HeldObject::Halberd}},
    {{kCourtBlue, kCourtGold, kCourtRed, HeldObject::Flower},
     {kCourtRed, kCourtGold, kCourtBlue, HeldObject::Flower},
     {kCourtRed, kCourtBlue, kCourtRed, HeldObject::Flower},
     {kCourtBlack, kCourtBlue, kCourtRed, HeldObject::Sceptre}},
    {{kCourtRed, kCourtBlue, kCourtRed, HeldObject::Sceptre},
     {kCourtBlue, kCourtRed, kCourtRed, HeldObject::Axe},
     {kCourtRed, kCourtGold, kCourtRed, HeldObject::Sword},
     {kCourtBlack, kCourtGold, kCourtBlue, HeldObject::Sword}},
};

constexpr const CourtGarb& garbOf(Court court, cardset::Suit suit) {
    return kCourtGarb[static_cast<int>(court)][static_cast<int>(suit)];
}

}  // namespace harrow
