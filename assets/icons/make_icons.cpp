// Writes each program's menu icon as PNG at 48, 128 and 256 pixels and as SVG:
// make_icons FOLDER writes FOLDER/<program>-<size>.png and FOLDER/<program>.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "icon_png.h"
#include "icon_svg.h"

namespace {

// The name is the stem of the output files, and identifyProgram looks for PNGs under the same
// names, so the two tables must agree.
struct Program {
    const char* name;
    icons::Icon (*draw)();
};

constexpr Program kPrograms[] = {
    {"vadi95", icons::gameIcon}, {"bmp2vxc95", icons::converterIcon}, {"showvxc", icons::viewerIcon}};
constexpr int kSizes[] = {48, 128, 256};

// False when the file cannot be opened or the write reports an error (-1).
bool writeSvg(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the argument check because Qt takes the options it knows out of argc and argv;
    // what is left should be the program name and the folder.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Program& program : kPrograms) {
        const icons::Icon icon = program.draw();
        for (int size : kSizes) {
            const QString path = folder.filePath(QString("%1-%2.png").arg(program.name).arg(size));
            // The first failure ends the run with status 1 and leaves the files already written in
            // place.
            if (!icons::renderIcon(icon, size).save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        const QString svgPath = folder.filePath(QString(program.name) + ".svg");
        if (!writeSvg(svgPath, icons::iconSvg(icon))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
            return 1;
        }
    }
    return 0;
}
