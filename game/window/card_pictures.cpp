#include "game/window/card_pictures.h"

#include <QPainter>

#include "cardset/format.h"

namespace game {
namespace {

constexpr int kCellWidth = cardset::kCardWidth;
constexpr int kCellHeight = cardset::kCardHeight;

void setCorners(QImage& image, int left, int top, QRgb colour) {
    for (const QPoint corner :
         {QPoint(left, top), QPoint(left + kCellWidth - 1, top), QPoint(left, top + kCellHeight - 1),
          QPoint(left + kCellWidth - 1, top + kCellHeight - 1)}) {
        if (image.rect().contains(corner)) image.setPixel(corner, colour);
    }
}

}  // namespace

CardPictures::CardPictures() : emptyPile_(kCellWidth, kCellHeight, QImage::Format_RGB32) {
    emptyPile_.fill(Qt::black);
}

void CardPictures::setDeviceScale(double scale) {
    if (scale == deviceScale_) return;
    deviceScale_ = scale;
    forgetScaledCopies();
}

void CardPictures::forgetScaledCopies() {
    scaledSheet_ = QImage();
    scaledEmptyPile_ = QImage();
}

const QImage& CardPictures::shown(const QImage& image, QImage& scaled) const {
    if (deviceScale_ == 1.0) return image;
    if (scaled.isNull()) {
        scaled = image.scaled(qRound(image.width() * deviceScale_), qRound(image.height() * deviceScale_),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(deviceScale_);
    }
    return scaled;
}

void CardPictures::drawCell(QPainter& painter, QPoint at, int cell) const {
    const QRect cellPixels = cellRect(cell);
    if (deviceScale_ == 1.0) {
        painter.drawImage(at, sheet_, cellPixels);
        return;
    }
    const QRectF source(cellPixels.x() * deviceScale_, cellPixels.y() * deviceScale_, cellPixels.width() * deviceScale_,
                        cellPixels.height() * deviceScale_);
    painter.drawImage(QRectF(at, cellPixels.size()), shown(sheet_, scaledSheet_), source);
}

void CardPictures::drawEmptyPile(QPainter& painter, QPoint at) const {
    painter.drawImage(at, shown(emptyPile_, scaledEmptyPile_));
}

QImage CardPictures::canvas(QSize tableUnits) const {
    QImage image(tableUnits * deviceScale_, QImage::Format_RGB32);
    image.setDevicePixelRatio(deviceScale_);
    return image;
}

QRect CardPictures::cellRect(int cell) {
    return QRect((cell % cardset::kSheetColumns) * kCellWidth, (cell / cardset::kSheetColumns) * kCellHeight,
                 kCellWidth, kCellHeight);
}

bool CardPictures::load(const std::string& path) {
    // The old pixels are decoded over, so nothing may show them meanwhile.
    sheet_ = QImage();
    return take(cardset::LoadCardSheet(path, std::move(pixels_)));
}

bool CardPictures::take(cardset::SheetLoadResult result) {
    forgetScaledCopies();
    colours_.kind = result.kind;
    if (result.kind == cardset::Variant::Amiga) {
        colours_.tableColour = result.paletteColour0;
        colours_.selectColour = result.paletteColour2;
    }
    sheetLoaded_ = true;
    if (!result.sheet) {
        pixels_ = cardset::Image{};
        sheet_ = QImage(kCellWidth * cardset::kSheetColumns, kCellHeight * cardset::kSheetRows, QImage::Format_RGB32);
        sheet_.fill(Qt::black);
        return false;
    }
    pixels_ = std::move(*result.sheet);
    // The codec's pixels are already in QImage's RGB32 layout: wrap them, no copy.
    sheet_ = QImage(reinterpret_cast<uchar*>(pixels_.pixels.data()), pixels_.width, pixels_.height, pixels_.width * 4,
                    QImage::Format_RGB32);
    QPainter painter(&emptyPile_);
    painter.drawImage(QPoint(0, 0), sheet_, cellRect(cardset::kCardBackCell));
    return true;
}

void CardPictures::RecolourCorners(std::uint32_t cornerColour, std::uint32_t tableColour) {
    forgetScaledCopies();
    const QRgb corner = colourOfPacked(cornerColour).rgb();
    for (int top = 0; top < sheet_.height(); top += kCellHeight) {
        for (int left = 0; left < sheet_.width(); left += kCellWidth) setCorners(sheet_, left, top, corner);
    }
    setCorners(emptyPile_, 0, 0, colourOfPacked(tableColour).rgb());
}

}  // namespace game
