#pragma once
// Game > Select deal…: asks for a deal number, showing the current deal's, selected so it
// can be copied and given to a friend.
#include <cstdint>
#include <optional>

class QString;
class QWidget;

namespace game {

// Nothing on Cancel. A number is 0 to 4294967295, the seeds the shuffle takes.
std::optional<std::uint32_t> askDealNumber(QWidget* parent, std::uint32_t current);
// The number of a text as typed: digits only, within those bounds.
std::optional<std::uint32_t> dealNumberOf(const QString& text);

}  // namespace game
