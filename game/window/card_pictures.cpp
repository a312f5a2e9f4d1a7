/*
 * Holds the card sheet at scale 1 and derives every other picture from it. Loading a set fills
 * pixels_, which sheet_ wraps, and paints the card back into emptyPile_; RecolourCorners then
 * writes into both. At any other scale a drawing goes through shown(), which makes a scaled copy
 * at first use, from the larger harrow drawing when hidpiSheet() has one. Whatever changes the
 * pixels, the set or the scale must therefore drop the scaled copies, or the old picture stays on
 * screen.
 */
#include "game/window/card_pictures.h"

#include <QImageReader>
#include <QPainter>
#include <optional>
#include <system_error>

#include "cardset/format.h"
#include "platform/find_file.h"

namespace game {
namespace {

constexpr int kCellWidth = cardset::kCardWidth;
constexpr int kCellHeight = cardset::kCardHeight;

// The bounds check lets a sheet that ends in the middle of a cell, or is empty, pass without
// writing outside the image.
void setCorners(QImage& image, int left, int top, QRgb colour) {
    for (const QPoint corner :
         {QPoint(left, top), QPoint(left + kCellWidth - 1, top), QPoint(left, top + kCellHeight - 1),
          QPoint(left + kCellWidth - 1, top + kCellHeight - 1)}) {
        if (image.rect().contains(corner)) image.setPixel(corner, colour);
    }
}

// Its edges come from the same scaledEdge as those of grownPixel, so the last card pixel ends
// exactly on the card's border.
QSize cardAt(double scale) {
    return QSize(harrow::scaledEdge(kCellWidth, kCellWidth, scale),
                 harrow::scaledEdge(kCellHeight, kCellHeight, scale));
}

// Cells run row by row: cell kSheetColumns is the first of the second row, at (0, card.height()).
QPoint cellOrigin(int cell, QSize card) {
    return QPoint((cell % cardset::kSheetColumns) * card.width(), (cell / cardset::kSheetColumns) * card.height());
}

// The device pixels card pixel (x, y) grew into on a card drawn `scale` times larger.
QRect grownPixel(int x, int y, double scale) {
    const int left = harrow::scaledEdge(x, kCellWidth, scale);
    const int top = harrow::scaledEdge(y, kCellHeight, scale);
    // The size is the distance to the next pixel's edge, not a rounded size of its own, so
    // neighbouring pixels meet without gap or overlap.
    return QRect(left, top, harrow::scaledEdge(x + 1, kCellWidth, scale) - left,
                 harrow::scaledEdge(y + 1, kCellHeight, scale) - top);
}

// Gives each corner of the card at `largeCard`, drawn `scale` times larger, the colour of
// that corner of the card at `smallCard`.
void copyCorners(const QImage& small, QPoint smallCard, QImage& large, QPoint largeCard, double scale) {
    for (const int x : {0, kCellWidth - 1})
        for (const int y : {0, kCellHeight - 1}) {
            const QRgb colour = small.pixel(smallCard + QPoint(x, y));
            const QRect corner = grownPixel(x, y, scale).translated(largeCard);
            // QRect's bottom() and right() are the last row and column inside it, hence the
            // inclusive bounds.
            for (int v = corner.top(); v <= corner.bottom(); ++v)
                for (int u = corner.left(); u <= corner.right(); ++u) large.setPixel(u, v, colour);
        }
}

// The larger drawing of harrow in `folder`, when it was drawn for the very sheet given.
QImage readHidpiSheet(const std::filesystem::path& folder, const harrow::HidpiSheet& hidpi,
                      const cardset::Image& sheet) {
    if (folder.empty()) return {};
    const std::optional<std::string> file = platform::findFileIgnoringCase(folder.string(), hidpi.fileName);
    if (!file) return {};
    QImageReader reader(QString::fromStdString(*file), "png");
    const QString fingerprint = QString::number(harrow::sheetFingerprint(sheet.pixels, sheet.width), 16);
    // Both checks come before the pixels are decoded, so a drawing made for another sheet costs no
    // full read.
    if (reader.text(harrow::kFingerprintKey) != fingerprint ||
        reader.size() != QSize(qRound(sheet.width * hidpi.scale), qRound(sheet.height * hidpi.scale)))
        return {};
    // A file that fails to decode gives a null image here, which callers treat like a missing one.
    QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(hidpi.scale);
    return image;
}

}  // namespace

CardPictures::CardPictures() : emptyPile_(kCellWidth, kCellHeight, QImage::Format_RGB32) {
    emptyPile_.fill(Qt::black);
}

// hidpi_ stays: hidpiSheet() itself notices when the new scale takes another drawing.
void CardPictures::setDeviceScale(double scale) {
    if (scale == deviceScale_) return;
    deviceScale_ = scale;
    forgetScaledCopies();
}

void CardPictures::forgetScaledCopies() {
    scaledSheet_ = QImage();
    scaledEmptyPile_ = QImage();
}

// With hidpiRead_ null again, the next drawing that takes a larger sheet looks for it in the new
// folder.
void CardPictures::forgetSet(std::filesystem::path folder) {
    forgetScaledCopies();
    setFolder_ = std::move(folder);
    hidpiRead_ = nullptr;
    hidpi_ = QImage();
}

// The size is always reckoned from `image`, even when `larger` is the source: at scale 1.5 a
// picture 100 wide becomes 150, whether it grows from 100 or shrinks from 200.
const QImage& CardPictures::shown(const QImage& image, QImage& scaled, const QImage& larger) const {
    if (deviceScale_ == 1.0) return image;
    if (scaled.isNull()) {
        // At the larger drawing's own scale this is that drawing itself, not a copy.
        scaled = (larger.isNull() ? image : larger)
                     .scaled(qRound(image.width() * deviceScale_), qRound(image.height() * deviceScale_),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // With this ratio the 150 device pixels cover 100 table units again when drawn at a point.
        scaled.setDevicePixelRatio(deviceScale_);
    }
    return scaled;
}

const QImage& CardPictures::hidpiSheet() const {
    const harrow::HidpiSheet* wanted = harrow::hidpiSheetFor(deviceScale_);
    if (wanted == hidpiRead_) return hidpi_;
    // Noted even when the read then fails, so a missing file is looked for once and not at every
    // drawing. paintHidpiCorners() also needs it set, for the scale.
    hidpiRead_ = wanted;
    hidpi_ = wanted ? readHidpiSheet(setFolder_, *wanted, pixels_) : QImage();
    paintHidpiCorners();
    return hidpi_;
}

void CardPictures::paintHidpiCorners() const {
    // hidpi_ holds a picture only while hidpiRead_ is set, so this check covers the pointer used
    // below too.
    if (hidpi_.isNull()) return;
    const QSize card = cardAt(hidpiRead_->scale);
    for (int cell = 0; cell < cardset::kSheetColumns * cardset::kSheetRows; ++cell)
        copyCorners(sheet_, cellRect(cell).topLeft(), hidpi_, cellOrigin(cell, card), hidpiRead_->scale);
}

// The card back cut from the larger sheet has the corners of a card; those of emptyPile_ replace
// them, since they may be in the table colour. hidpiSheet() must run first, as it sets hidpiRead_.
QImage CardPictures::hidpiEmptyPile() const {
    const QImage& sheet = hidpiSheet();
    if (sheet.isNull()) return {};
    const QSize card = cardAt(hidpiRead_->scale);
    QImage pile = sheet.copy(QRect(cellOrigin(cardset::kCardBackCell, card), card));
    copyCorners(emptyPile_, QPoint(0, 0), pile, QPoint(0, 0), hidpiRead_->scale);
    return pile;
}

void CardPictures::drawCell(QPainter& painter, QPoint at, int cell) const {
    const QRect cellPixels = cellRect(cell);
    if (deviceScale_ == 1.0) {
        painter.drawImage(at, sheet_, cellPixels);
        return;
    }
    // The source counts in pixels of the scaled copy, the target in table units: at scale 1.5 a
    // cell starting at pixel 100 is read from 150.
    const QRectF source(cellPixels.x() * deviceScale_, cellPixels.y() * deviceScale_, cellPixels.width() * deviceScale_,
                        cellPixels.height() * deviceScale_);
    painter.drawImage(QRectF(at, cellPixels.size()), shown(sheet_, scaledSheet_, hidpiSheet()), source);
}

void CardPictures::drawEmptyPile(QPainter& painter, QPoint at) const {
    // Arguments are evaluated before the call, so without this check the larger pile would be
    // built at every drawing only for shown() to ignore it.
    const bool scaledAlready = deviceScale_ == 1.0 || !scaledEmptyPile_.isNull();
    painter.drawImage(at, shown(emptyPile_, scaledEmptyPile_, scaledAlready ? QImage() : hidpiEmptyPile()));
}

// The pixels start uninitialised; the caller must paint all of them.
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
    const bool isSet = take(cardset::LoadCardSheet(path, std::move(pixels_)));
    std::error_code error;
    // take() has just named the current folder; the set's own replaces it before anything is
    // drawn. If the path cannot be made absolute the folder is empty, and no larger drawing is
    // looked for.
    forgetSet(isSet ? std::filesystem::absolute(path, error).parent_path() : std::filesystem::path());
    return isSet;
}

bool CardPictures::take(cardset::SheetLoadResult result) {
    std::error_code error;
    forgetSet(result.sheet ? std::filesystem::current_path(error) : std::filesystem::path());
    colours_.kind = result.kind;
    // Other kinds leave the colours of the last Amiga set standing.
    if (result.kind == cardset::Variant::Amiga) {
        colours_.tableColour = result.paletteColour0;
        colours_.selectColour = result.paletteColour2;
    }
    // True after a failed load as well: the black sheet below has every cell, so drawing still
    // works.
    sheetLoaded_ = true;
    if (!result.sheet) {
        pixels_ = cardset::Image{};
        sheet_ = QImage(kCellWidth * cardset::kSheetColumns, kCellHeight * cardset::kSheetRows, QImage::Format_RGB32);
        sheet_.fill(Qt::black);
        return false;
    }
    // sheet_ only points into pixels_, so it must be wrapped anew whenever pixels_ is replaced.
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
    // Copies the corners from sheet_, so it must follow the loop above. The larger empty pile
    // needs no such step: it is rebuilt with its scaled copy.
    paintHidpiCorners();
}

}  // namespace game
