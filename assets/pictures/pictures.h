#pragma once
// The windows' pictures, drawn in code; make_pictures saves them as JPEG files that the
// programs embed.
#include <QImage>

namespace pictures {

QImage endGamePicture();     // 300 x 200
QImage highScorePicture();   // 351 x 451
QImage logoPicture();        // 169 x 130
QImage aboutCardsPicture();  // 100 x 120
QImage aboutTablePicture();  // 100 x 120

}  // namespace pictures
