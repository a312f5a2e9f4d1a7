// Plans a whole game played from the keyboard, as the game's window takes keys, by playing it
// here on the engine with the same keys. Klondike follows the solver's winning line; Quatro a
// plain player who places each card in the first cell it may take and pairs what it can. It
// fails when the game is not won.
// Prints one key a line, with the card the keyboard then stands on as a screen reader finds
// it: key, place, index in the place, name, description, and what the reader is told (0
// nothing, 1 the focus moved, 2 the focused card's name or place changed).
// The last lines, "place", name every place at the end.
//   keyboard_plan klondike|quatro SETTINGS-FILE DEAL-NUMBER
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/engine.h"
#include "game/engine/keyboard_focus.h"
#include "game/engine/keyboard_play.h"
#include "game/engine/quatro.h"
#include "game/engine/spoken_table.h"
#include "game/solver/solve.h"

namespace {

using engine::FocusStep;
using engine::TableSlot;

// What a screen reader must hear of after a key: the focus moved, or the focused card's name
// or place changed under it.
enum class Told { Nothing = 0, Focus = 1, Change = 2 };

class Planner {
public:
    Planner(engine::SettingsRecord& settings, bool klondike)
        : settings_(settings), table_(settings_, status_), klondike_(klondike) {}

    engine::Table& table() { return table_; }
    const engine::GameState& state() const { return table_.state(); }

    // The first key: a digit in Klondike jumps to a pile; in Quatro the first arrow only
    // shows where the keyboard stands.
    void start() {
        if (klondike_) {
            focus_.toPile(state(), 0);
            say("1", Told::Focus);
        } else {
            focus_.reset(state(), false);
            say("Up", Told::Focus);
        }
    }

    // The fewest keys from the focus to the slot: arrows, and the digits in Klondike.
    bool goTo(TableSlot target) {
        struct Seen {
            engine::KeyboardFocus focus;
            std::vector<std::string> keys;
        };
        std::deque<Seen> open{{focus_, {}}};
        std::map<std::pair<int, int>, bool> visited{{{focus_.slot().column, focus_.slot().row}, true}};
        while (!open.empty()) {
            Seen now = open.front();
            open.pop_front();
            if (now.focus.slot().column == target.column && now.focus.slot().row == target.row) {
                for (const std::string& key : now.keys) {
                    step(key);
                    say(key, Told::Focus);
                }
                return true;
            }
            for (const auto& [key, next] : nextFocuses(now.focus)) {
                if (!visited.emplace(std::make_pair(next.slot().column, next.slot().row), true).second) continue;
                Seen further{next, now.keys};
                further.keys.push_back(key);
                open.push_back(further);
            }
        }
        return false;
    }

    void press(const std::string& key) {
        const auto heard = engine::SpeakSlot(state(), klondike_, focus_.slot());
        const TableSlot before = focus_.slot();
        if (key == "space") engine::PlayKey(table_, focus_, klondike_, engine::TableKey::Act);
        if (key == "f") engine::PlayKey(table_, focus_, klondike_, engine::TableKey::ToFoundation);
        if (key == "Tab") engine::PlayKey(table_, focus_, klondike_, engine::TableKey::TurnStock);
        const bool moved = before.column != focus_.slot().column || before.row != focus_.slot().row;
        const auto now = engine::SpeakSlot(state(), klondike_, focus_.slot());
        say(key, moved                                                            ? Told::Focus
                 : now.name != heard.name || now.description != heard.description ? Told::Change
                                                                                  : Told::Nothing);
    }

    void printPlaces() const {
        for (int place = 0; place < engine::PlaceCount(klondike_); ++place) {
            const int last = engine::CardCountOf(state(), klondike_, place) - 1;
            const auto spoken =
                engine::SpeakSlot(state(), klondike_, engine::SlotOfPlaceCard(state(), klondike_, {place, last}));
            std::printf("place\t%d\t%d\t%s\t%s\t0\n", place, last, spoken.name.c_str(), spoken.description.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, engine::KeyboardFocus>> nextFocuses(const engine::KeyboardFocus& from) const {
        std::vector<std::pair<std::string, engine::KeyboardFocus>> next;
        const std::pair<const char*, FocusStep> arrows[] = {
            {"Left", FocusStep::Left}, {"Right", FocusStep::Right}, {"Up", FocusStep::Up}, {"Down", FocusStep::Down}};
        for (const auto& [key, direction] : arrows) {
            engine::KeyboardFocus moved = from;
            moved.step(state(), klondike_, direction);
            next.emplace_back(key, moved);
        }
        for (int pile = 0; klondike_ && pile < engine::kPileCount; ++pile) {
            engine::KeyboardFocus jumped = from;
            jumped.toPile(state(), pile);
            next.emplace_back(std::to_string(pile + 1), jumped);
        }
        return next;
    }

    void step(const std::string& key) {
        if (key == "Left") focus_.step(state(), klondike_, FocusStep::Left);
        if (key == "Right") focus_.step(state(), klondike_, FocusStep::Right);
        if (key == "Up") focus_.step(state(), klondike_, FocusStep::Up);
        if (key == "Down") focus_.step(state(), klondike_, FocusStep::Down);
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '7') focus_.toPile(state(), key[0] - '1');
    }

    void say(const std::string& key, Told told) const {
        const engine::PlaceCard card = engine::PlaceCardOf(state(), klondike_, focus_.slot());
        const auto spoken = engine::SpeakSlot(state(), klondike_, focus_.slot());
        std::printf("%s\t%d\t%d\t%s\t%s\t%d\n", key.c_str(), card.place, card.index, spoken.name.c_str(),
                    spoken.description.c_str(), static_cast<int>(told));
    }

    engine::SettingsRecord& settings_;
    engine::NoStatus status_;
    engine::Table table_;
    bool klondike_;
    engine::KeyboardFocus focus_;
};

TableSlot pileTop(const engine::GameState& state, int pile) {
    return {pile, std::max(engine::PileSize(state, pile) - 1, 0)};
}

int rowOf(const engine::GameState& state, int pile, engine::CardCode card) {
    for (int row = 0; row < engine::kPileCells; ++row) {
        if (state.Tableau[pile][row] == card) return row;
    }
    return 0;
}

bool playKlondike(Planner& plan, const engine::SettingsRecord& settings) {
    const solver::Answer answer =
        solver::Solve(solver::PositionOf(plan.state(), settings), solver::PlayRulesOf(settings), {.cpuSeconds = 60});
    if (answer.verdict != solver::Verdict::Winnable) {
        std::fprintf(stderr, "the deal is not proven winnable\n");
        return false;
    }
    plan.start();
    const TableSlot waste{engine::kWasteColumn, plan.state().BaseRow};
    for (const solver::Move& move : answer.line) {
        const engine::GameState& state = plan.state();
        switch (move.kind) {
            case solver::MoveKind::Stock: plan.press("Tab"); break;
            case solver::MoveKind::WasteToPile:
                plan.goTo(waste);
                plan.press("space");
                plan.goTo(pileTop(state, move.to));
                plan.press("space");
                break;
            case solver::MoveKind::WasteToFoundation:
                plan.goTo(waste);
                plan.press("f");
                break;
            case solver::MoveKind::PileToFoundation:
                plan.goTo(pileTop(state, move.from));
                plan.press("f");
                break;
            case solver::MoveKind::PileToPile:
                plan.goTo({move.from, rowOf(state, move.from, move.card)});
                plan.press("space");
                plan.goTo(pileTop(state, move.to));
                plan.press("space");
                break;
            case solver::MoveKind::TurnPile:
                plan.goTo(pileTop(state, move.from));
                plan.press("space");
                break;
        }
    }
    return engine::AllFoundationsComplete(plan.state());
}

// The first grid cell, row by row, that the test wants.
std::optional<TableSlot> gridCell(auto wanted) {
    for (int row = 0; row < engine::kQuatroGridSize; ++row) {
        for (int column = 0; column < engine::kQuatroGridSize; ++column) {
            if (wanted(column, row)) return TableSlot{engine::kGridFirstColumn + column, row};
        }
    }
    return std::nullopt;
}

// Places every card it can and pairs what it can, until nothing more can be done; true when
// that won the game.
bool playQuatro(Planner& plan) {
    plan.start();
    const engine::GameState& state = plan.state();
    auto click = [&plan](TableSlot slot) {
        plan.goTo(slot);
        plan.press("space");
    };
    for (int action = 0; action < 2000 && state.QuatroOver == 0; ++action) {
        const engine::CardCode inHand = engine::CurrentCard(state);
        auto mayTake = [&](int column, int row) {
            return engine::isEmptyCell(engine::GridCell(state, column, row)) && engine::MayPlaceAt(inHand, column, row);
        };
        // The border is the face cards' own: other cards go to the middle while it has room.
        auto freeCell =
            gridCell([&](int column, int row) { return mayTake(column, row) && !engine::IsBorderCell(column, row); });
        if (!freeCell) freeCell = gridCell(mayTake);
        if (state.QuatroPhase == 0) {
            if (!freeCell) break;
            click(*freeCell);
            continue;
        }
        auto value = [&](int column, int row) {
            const engine::CardCode card = engine::GridCell(state, column, row);
            return engine::isEmptyCell(card) ? -100 : engine::quatroValue(card);
        };
        const auto ten = gridCell([&](int column, int row) { return value(column, row) == 10; });
        if (ten) {
            click(*ten);
            continue;
        }
        std::optional<std::pair<TableSlot, TableSlot>> pair;
        for (int first = 0; first < 16 && !pair; ++first) {
            for (int second = first + 1; second < 16 && !pair; ++second) {
                if (value(first % 4, first / 4) + value(second % 4, second / 4) == 10) {
                    pair = {{engine::kGridFirstColumn + first % 4, first / 4},
                            {engine::kGridFirstColumn + second % 4, second / 4}};
                }
            }
        }
        if (pair) {
            click(pair->first);
            click(pair->second);
        } else if (freeCell) {
            click(*freeCell);
        } else {
            break;
        }
    }
    return state.QuatroOver != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: keyboard_plan klondike|quatro SETTINGS-FILE DEAL-NUMBER\n");
        return 2;
    }
    const bool klondike = std::string_view(argv[1]) == "klondike";
    engine::SettingsRecord settings;
    std::ifstream file(argv[2], std::ios::binary);
    file.read(reinterpret_cast<char*>(settings.bytes().data()), static_cast<std::streamsize>(settings.bytes().size()));
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    settings.setVariantSetting(engine::GameVariant::Klondike);
    const std::time_t number = std::strtoll(argv[3], nullptr, 10);
    Planner plan(settings, klondike);
    plan.table().setDisplayClass(3);
    plan.table().DealFirstGame(number);
    if (!klondike) plan.table().Quatro1Click(number);
    const bool played = klondike ? playKlondike(plan, settings) : playQuatro(plan);
    plan.printPlaces();
    return played ? 0 : 1;
}
