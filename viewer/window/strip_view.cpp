#include "viewer/window/strip_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace viewer {

StripView::StripView(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    // Every pixel of the strip is painted; nothing behind it needs clearing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(0, 0);
}

void StripView::setStrip(std::optional<cardset::CardStrip> strip) {
    picture_ = QImage();
    pixels_ = strip ? std::move(*strip) : cardset::Image{};
    if (!pixels_.pixels.empty()) {
        // The codec's pixels are already in QImage's RGB32 layout: wrapped, not copied.
        picture_ = QImage(reinterpret_cast<const uchar*>(pixels_.pixels.data()), pixels_.width, pixels_.height,
                          pixels_.width * 4, QImage::Format_RGB32);
    }
    setFixedSize(picture_.size());
    update();
}

void StripView::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

}  // namespace viewer
