/*
 * Loads the preview card under a wait cursor and converts its pixels to a pixmap, which is null
 * when there is no card.
 */
#include "cardsetdialog/card_preview.h"

#include <QApplication>
#include <QImage>

#include "cardset/cardset.h"
#include "platform/qt/wait_cursor.h"

namespace cardsetdialog {
using platform::WaitCursor;

QPixmap cardPreviewOf(const std::string& path) {
    std::optional<cardset::CardImage> card;
    {
        // Lives only in this block, so the cursor is released before the conversion to a pixmap.
        const WaitCursor waiting;
        card = cardset::LoadCardPreview(path);
    }
    if (!card) return {};
    const QImage view(reinterpret_cast<const uchar*>(card->pixels.data()), card->width, card->height,
                      card->width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    // The view borrows the card's pixels, which go with it.
    return QPixmap::fromImage(view.copy());
}

}  // namespace cardsetdialog
