/*
 * Pins which paths SeriesOf takes for the first picture of a series and how PicturePath puts
 * another number in place of the 00.
 */
#include <gtest/gtest.h>

#include "converter/core/series_name.h"

using converter::PicturePath;
using converter::SeriesOf;

TEST(SeriesOf, NamesTheSeriesOfAFirstPicture) {
    struct Case {
        const char* path;
        // Null marks a path that must be refused.
        const char* picture1;
        const char* picture56;
    };
    const Case cases[] = {
        {"/cards/deck00.bmp", "/cards/deck01.bmp", "/cards/deck56.bmp"},
        {"DECK00.BMP", "DECK01.BMP", "DECK56.BMP"},
        {"deck00", "deck01", "deck56"},
        {"00.b", "01.b", "56.b"},
        {"/cards/deck00.bmp.bak", nullptr, nullptr},  // the tail is everything after the first "."
    };
    for (const Case& c : cases) {
        const auto series = SeriesOf(c.path);
        if (!c.picture1) {
            EXPECT_FALSE(series) << c.path;
            continue;
        }
        ASSERT_TRUE(series) << c.path;
        // Number 0 must give back the very path the series came from, letter case included.
        EXPECT_EQ(PicturePath(*series, 0), c.path);
        EXPECT_EQ(PicturePath(*series, 1), c.picture1);
        EXPECT_EQ(PicturePath(*series, 56), c.picture56);
    }
}

TEST(SeriesOf, RefusesNamesThatAreNoFirstPicture) {
    // In /my.cards/deck00.bmp the first dot belongs to the folder, so the part before it is /my,
    // which does not end in 00.
    for (const char* path : {"/cards/deck01.bmp", "/cards/deck00.jpeg", "/my.cards/deck00.bmp", "", "0.bmp",
                             "/cards/deck0O.bmp", "/cards/deck00 .bmp"}) {
        EXPECT_FALSE(SeriesOf(path)) << path;
    }
}
