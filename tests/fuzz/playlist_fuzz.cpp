// "Playlist.ini" of any content: every line is kept as a song path, and what the editor
// would save reads back as the same list.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "game/files/playlist_file.h"
#include "game/files/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput(game::kPlaylistFileName, data, size);
    const auto playlist = game::ReadPlaylist(game::StartupFolder(fuzz::fuzzFolder()));
    fuzz::require(playlist.has_value());
    fuzz::require(game::textLines(game::crLfLines(*playlist)) == *playlist);
    return 0;
}
