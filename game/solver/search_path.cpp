/*
 * Flattens a path of frames into single moves, writing out each step's stock clicks and the safe
 * moves that followed it.
 */
#include "game/solver/search_path.h"

namespace solver {

std::vector<Move> LineAlong(const std::vector<Frame>& path, const Frame& last, const std::vector<Move>& forced) {
    std::vector<Move> line;
    auto add = [&](const Frame& frame, bool start) {
        if (!start) {
            // A step with two clicks gives two stock moves, then its own move, then its forced
            // ones.
            line.insert(line.end(), frame.via.clicks, Move{.kind = MoveKind::Stock});
            line.push_back(frame.via.move);
        }
        line.insert(line.end(), forced.begin() + static_cast<std::ptrdiff_t>(frame.forcedBegin),
                    forced.begin() + static_cast<std::ptrdiff_t>(frame.forcedEnd));
    };
    for (std::size_t i = 0; i < path.size(); ++i) add(path[i], i == 0);
    add(last, path.empty());
    return line;
}

}  // namespace solver
