/*
 * Produces the list of deal numbers to pin and, for one number, the four cards that identify its
 * Klondike and Quatro deals.
 */
#include "tests/engine/deal_number_golden.h"

#include "game/engine/engine.h"

namespace dealnumbers {

std::vector<std::uint32_t> kNumbers() {
    std::vector<std::uint32_t> numbers{0, 1000000000, 4294967295u};
    // The last step is i = 997, giving 4282094444, which still fits 32 bits, so the products do
    // not wrap.
    for (std::uint32_t i = 1; numbers.size() < 1000; ++i) numbers.push_back(i * 4294967u + 12345u);
    return numbers;
}

std::array<int, 4> cardsOf(std::uint32_t number) {
    engine::SettingsRecord settings;
    engine::NoStatus status;
    engine::Table table(settings, status);
    table.DealKlondike(number);
    const engine::GameState& klondike = table.state();
    // Copied out as plain integers before DealQuatro deals over the same table.
    const int klondikeFirst = klondike.Tableau[0][0];
    const int klondikeLast = klondike.Stock[0];
    table.DealQuatro(number);
    const engine::GameState& quatro = table.state();
    return {klondikeFirst, klondikeLast, quatro.Waste[0], quatro.Stock[0]};
}

}  // namespace dealnumbers
