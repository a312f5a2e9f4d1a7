#pragma once
// The canvas every harrow picture is drawn on: a framed picture, which the converter frames
// to a card and labels with rank and suit in the top-right and bottom-left corners.
#include <QImage>
#include <QPainter>
#include <QRgb>

#include "cardset/format.h"
#include "converter/core/card_symbols.h"
#include "converter/core/picture_check.h"

namespace harrow {

inline constexpr int kPictureWidth = converter::kFramedPictureWidth;
inline constexpr int kPictureHeight = converter::kFramedPictureHeight;
inline constexpr int kPictureCount = cardset::kPcPictureCount;  // back, 52 faces, four foundation marks
inline constexpr converter::SymbolMode kCornerLabels = converter::SymbolMode::BigRight;

inline constexpr QRgb kCardWhite = qRgb(255, 255, 255);
inline constexpr QRgb kInk = qRgb(24, 20, 20);
inline constexpr QRgb kCardRed = qRgb(206, 22, 34);

// A white picture and a painter on it with antialiasing switched on.
QImage whitePicture();
void prepare(QPainter& painter);

// Turns the painter half a turn about the picture's centre, for the lower half of a
// double-ended design.
void turnAboutCentre(QPainter& painter);

}  // namespace harrow
