#pragma once
// What the game's window tests share: a card set of flat colours and settings files written
// into the test's folder, and a screen whose clock stands at a known deal.
#include <QFile>
#include <QRect>
#include <QString>
#include <QtTest>
#include <ctime>

#include "game/engine/settings_record.h"
#include "game/window/main_window.h"
#include "tests/support/set_writer.h"

namespace shown {

inline constexpr std::time_t kKnownDeal = 1000000000;

// Picture n of the test set is one flat colour, so a slot's pixels tell which picture it shows.
inline std::uint32_t pictureColour(int picture) {
    return fixture::pcPrecision(0x203040u + static_cast<std::uint32_t>(picture) * 0x040302u);
}

inline void writeCardSet(const QString& path) {
    fixture::writeFile(path.toStdString(), fixture::pcDirectSet(fixture::solidPictures(pictureColour)));
}

// The record's 274 bytes, cut or padded with zeros to `length`.
inline void writeSettings(const QString& path, const engine::SettingsRecord& record, int length = 274) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(reinterpret_cast<const char*>(record.bytes().data()), 274);
    bytes.resize(length);
    file.write(bytes);
}

inline game::Environment environment(int width = 1024, int height = 740) {
    game::Environment result;
    result.workArea = QRect(0, 0, width, height);
    result.now = [] { return kKnownDeal; };
    return result;
}

}  // namespace shown
