// "Highscore.ini" of any content: read, rank a result into it and confirm a name. Nothing
// breaks, the table always has its 30 lines, and what would be written reads back as the
// same table.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "game/files/high_score_file.h"
#include "game/files/text_lines.h"
#include "platform/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (platform::setMessageSink([](const platform::Message&) {}), true);
    (void)silenced;
    fuzz::writeInput(game::kHighScoreFileName, data, size);
    const game::StartupFolder folder(fuzz::fuzzFolder());
    game::HighScoreTable table = game::LoadHighScores(folder);
    fuzz::require(table.lines().size() >= static_cast<std::size_t>(game::HighScoreTable::kLines));
    const std::string score = size > 0 ? std::to_string(static_cast<int>(data[0]) * 7 - 300) : "0";
    const auto row = table.RankGameResult(score, "95");
    fuzz::require(!row || (*row >= 0 && *row < game::HighScoreTable::kRows));
    table.ConfirmName("NAME");
    fuzz::require(game::textLines(game::crLfLines(table.lines())) == table.lines());
    return 0;
}
