#pragma once
// What the viewer's window tests share.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

// A paletted PC set whose 57 pictures are each one solid colour, different for every
// picture and, by its blue (a multiple of 8), for every set: a picture is known by a pixel.
void writeSolidSet(const QString& path, std::uint32_t blue);
void writeSolidSet(const std::string& path, std::uint32_t blue);
std::uint32_t solidColourOf(std::uint32_t blue, int picture);

// The viewer's names and paths, compared as bytes that a failed comparison prints.
inline QByteArray bytes(const std::string& path) {
    return QByteArray::fromStdString(path);
}
