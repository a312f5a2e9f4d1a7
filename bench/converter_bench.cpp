// Converting a 57-picture series with each writer, beside reading the same 57 files whole
// as the reference: building the card set should stay within 3 times of the reading.
// The full conversion adds the durable save of the 0.7 or 1.3 MB file (written, synced
// to disk and renamed), which is reported beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "converter/core/convert_series.h"
#include "platform/input_file.h"
#include "tests/support/bmp_writer.h"

namespace {

using converter::WriterKind;

std::string folderFor(WriterKind kind) {
    // The kind's number goes into the folder name because each series is called "deck"; in a
    // shared folder one kind would overwrite another's pictures.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vadi_converter_bench_" + std::to_string(static_cast<int>(kind)));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The series of one writer kind, written once per run.
const std::string& firstPictureOf(WriterKind kind) {
    // The benchmark library may call a function several times while it settles the iteration
    // count, so the files are written on the first request only. Map elements stay put when others
    // are added, so references returned earlier remain valid.
    static std::map<WriterKind, std::string> written;
    auto found = written.find(kind);
    if (found != written.end()) return found->second;
    const bool framed = converter::isFramed(kind);
    const int width = framed ? 86 : 88;
    const int height = framed ? 128 : 130;
    std::vector<bmp_fixture::Bytes> pictures;
    for (int k = 0; k < converter::kSeriesLength; ++k) {
        pictures.push_back(converter::isPaletted(kind) ? bmpBytes(bmp_fixture::testPalettedPicture(k, width, height))
                                                       : bmpBytes(bmp_fixture::testDirectPicture(k, width, height)));
    }
    return written[kind] = bmp_fixture::writeSeries(folderFor(kind), "deck", pictures);
}

void BM_ReadSeries(benchmark::State& state, WriterKind kind) {
    // Fetching the path here, ahead of the loop, keeps the writing of the pictures out of the
    // measured time.
    const auto series = converter::SeriesOf(firstPictureOf(kind));
    for (auto _ : state) {
        std::size_t total = 0;
        for (int k = 0; k < converter::kSeriesLength; ++k) {
            // The limit of 1 MiB is far above a picture's pixels: 88 x 130 at even four bytes each
            // is 45,760. A file that cannot be read adds 0 and the loop goes on.
            const auto bytes = platform::readFileStart(converter::PicturePath(*series, k), 1 << 20);
            total += bytes ? bytes->size() : 0;
        }
        // Handing over the total keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(total);
    }
}

void BM_BuildCardSet(benchmark::State& state, WriterKind kind) {
    const auto series = converter::SeriesOf(firstPictureOf(kind));
    // One converter serves all iterations, so its construction is not timed and whatever it keeps
    // between calls is reused.
    converter::Converter converter;
    for (auto _ : state) {
        const auto built = converter.BuildCardSet(*series, kind, {});
        // A partly converted series would finish sooner and give a flattering time, so it is
        // reported as an error instead. SkipWithError does not leave the loop by itself, hence the
        // break.
        if (built.picturesConverted != converter::kSeriesLength) {
            state.SkipWithError("the series did not convert");
            break;
        }
        benchmark::DoNotOptimize(built.bytes.data());
    }
}

void BM_ConvertSeries(benchmark::State& state, WriterKind kind) {
    const auto series = converter::SeriesOf(firstPictureOf(kind));
    // The card set is saved into the folder that holds its source pictures, and each iteration
    // saves there again.
    const std::string output = folderFor(kind);
    converter::Converter converter;
    for (auto _ : state) {
        const auto result = converter.ConvertSeries(*series, kind, {}, output);
        // Saving is part of what is timed here, so a build that succeeds but is not written also
        // counts as a failure.
        if (result.picturesConverted != converter::kSeriesLength || !result.fileWritten) {
            state.SkipWithError("the series did not convert");
            break;
        }
    }
}

}  // namespace

// The second argument only labels the result, as in BM_ReadSeries/PalettedCopy; the third is the
// kind passed in. Reading is registered first for each kind, so its reference figure stands just
// above the two it is compared with. With a filter any of the three can run alone, since each asks
// for the series itself.
BENCHMARK_CAPTURE(BM_ReadSeries, PalettedCopy, WriterKind::PalettedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardSet, PalettedCopy, WriterKind::PalettedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertSeries, PalettedCopy, WriterKind::PalettedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadSeries, PalettedFramed, WriterKind::PalettedFramed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardSet, PalettedFramed, WriterKind::PalettedFramed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertSeries, PalettedFramed, WriterKind::PalettedFramed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadSeries, DirectCopy, WriterKind::DirectCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardSet, DirectCopy, WriterKind::DirectCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertSeries, DirectCopy, WriterKind::DirectCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadSeries, DirectFramed, WriterKind::DirectFramed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCardSet, DirectFramed, WriterKind::DirectFramed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertSeries, DirectFramed, WriterKind::DirectFramed)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
