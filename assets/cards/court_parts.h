#pragma once
// The pieces a half figure is put together from. Every piece is placed relative to the
// figure's centre line x and drawn with a thin ink outline, like printed court cards.
#include <QPainter>
#include <QPainterPath>

#include "card_picture.h"
#include "court_garb.h"

namespace harrow {

inline constexpr double kFigureX = 46;    // the figure stands right of the corner pip
inline constexpr double kFaceY = 31;      // the middle of the face
inline constexpr double kShoulderY = 42;  // where the robe meets the neck
inline constexpr double kObjectX = kFigureX + 15;

// Fills `path` and outlines it in ink.
void fillOutlined(QPainter& painter, const QPainterPath& path, QRgb fill, double outline = 0.8);

void drawRobe(QPainter& painter, Court court, const CourtGarb& garb);
void drawFace(QPainter& painter, Court court);
void drawHairBehind(QPainter& painter, Court court);
void drawHairInFront(QPainter& painter, Court court);
void drawHeadgear(QPainter& painter, Court court, const CourtGarb& garb);
void drawHeldObject(QPainter& painter, HeldObject held);
void drawHoldingHand(QPainter& painter, HeldObject held, const CourtGarb& garb);

}  // namespace harrow
