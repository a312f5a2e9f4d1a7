#pragma once
// The windows' pictures are JPEG files built into the programs as Qt resources under
// ":/pictures/"; they are decoded with libjpeg when a window first needs them.
#include <QImage>
#include <QString>

namespace platform {

// The picture, or a null image when it is missing or cannot be decoded.
QImage embeddedPicture(const QString& name);

}  // namespace platform
