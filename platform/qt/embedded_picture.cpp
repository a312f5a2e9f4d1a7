/*
 * Reads a picture from the program's resources, decodes it and copies it into a QImage; a failure
 * to open or decode gives a null image.
 */
#include "platform/qt/embedded_picture.h"

#include <QFile>
#include <span>

#include "platform/jpeg_decoder.h"

namespace platform {

QImage embeddedPicture(const QString& name) {
    QFile file(":/pictures/" + name);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    const auto picture = decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
    if (!picture) return QImage();
    QImage image(picture->width, picture->height, QImage::Format_RGB32);
    for (int y = 0; y < picture->height; ++y) {
        // Widened before multiplying so that the offset cannot overflow int. Row 2 of a picture
        // 100 wide starts at pixel 200.
        std::copy_n(picture->pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture->width, picture->width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

}  // namespace platform
