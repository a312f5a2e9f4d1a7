// Draws the windows' pictures and saves them as JPEG files into the given folder.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "pictures.h"

int main(int argc, char** argv) {
    // Qt needs the application object before any text can be drawn, so it comes ahead of the
    // pictures.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"endgame.jpg", pictures::endGamePicture},
        {"highscore.jpg", pictures::highScorePicture},
        {"logo.jpg", pictures::logoPicture},
        {"about_cards.jpg", pictures::aboutCardsPicture},
        {"about_table.jpg", pictures::aboutTablePicture},
    };
    for (const auto& [name, draw] : pictures) {
        const QString path = folder.filePath(name);
        // The first failed save ends the run with 1, leaving the files already written in place; a
        // wrong argument count gives 2. Saving does not create the folder, so it must exist.
        if (!draw().save(path, "JPG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
