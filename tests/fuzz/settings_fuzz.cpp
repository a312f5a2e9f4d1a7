// "Vadi.ini" of any content, then a deal and a few clicks under the options it holds: the
// record takes any bytes, and no option value the rules do not know breaks them.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "game/engine/engine.h"
#include "game/files/settings_file.h"
#include "platform/message.h"
#include "tests/support/recording_events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (platform::setMessageSink([](const platform::Message&) {}), true);
    (void)silenced;
    fuzz::writeInput(game::kSettingsFileName, data, size);
    game::SettingsRead read = game::ReadSettings(game::StartupFolder(fuzz::fuzzFolder()));
    engine::SettingsRecord& settings = read.record;
    fuzz::require(settings.CardSetName().size() <= 256);

    engine::RecordingEvents events;
    engine::Table table(settings, events);
    table.showOn(events);
    table.setDisplayClass(3);
    table.DealFirstGame(1000000000);
    // Presses spread over the table, chosen by the record's own bytes.
    for (int i = 0; i < 8 && static_cast<std::size_t>(i) < size; ++i) {
        const int x = data[i] * 3;
        const int y = data[size - 1 - static_cast<std::size_t>(i)] * 3;
        table.LeftButtonPress(x, y);
        table.LeftButtonRelease(x + 90, y);
    }
    table.Timer2Timer();
    return 0;
}
