/*
 * Picks a program's row by its enum value and hands Qt the window icon and desktop file name found
 * there.
 */
#include "assets/icons/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QString>

namespace icons {
namespace {

struct Identity {
    const char* iconName;
    const char* desktopId;
};

// In the order of Program.
constexpr Identity kIdentities[] = {
    {"vadi95", VADI_GAME_ID}, {"bmp2vxc95", VADI_CONVERTER_ID}, {"showvxc", VADI_VIEWER_ID}};

}  // namespace

void identifyProgram(Program program) {
    const Identity& identity = kIdentities[static_cast<int>(program)];
    QIcon icon;
    // One QIcon holds both sizes, so Qt can choose per use; the paths are Qt resources such as
    // :/icons/vadi95-48.png.
    for (int size : {48, 128}) icon.addFile(QString(":/icons/%1-%2.png").arg(identity.iconName).arg(size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(identity.desktopId);
}

}  // namespace icons
