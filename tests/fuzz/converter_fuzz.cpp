// The first-picture check and every writer's reading of one picture on arbitrary bytes:
// no crash, no read or write outside a buffer, and a record either untouched or carrying
// its prefix.
#include <unistd.h>

#include <cstring>
#include <vector>

#include "converter/core/card_set_layout.h"
#include "converter/core/picture_check.h"
#include "converter/core/picture_writer.h"
#include "fuzz_checks.h"
#include "memory_file.h"
#include "platform/message.h"

namespace {

using fuzz::require;

// "/proc/self/fd/200" ends in 00, so it names the first picture of a series.
constexpr int kFirstPictureDescriptor = 200;
const std::string kFirstPicturePath = "/proc/self/fd/200";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (platform::setMessageSink([](const platform::Message&) {}), true);
    (void)silenced;
    const MemoryFile file(data, size);
    const int descriptor = std::stoi(file.path().substr(file.path().rfind('/') + 1));
    require(::dup2(descriptor, kFirstPictureDescriptor) == kFirstPictureDescriptor);

    const auto check = converter::CheckFirstPicture(kFirstPicturePath);
    require(check.accepted() == converter::WriterFor(check.depth, check.size).has_value());

    // The last input byte picks the picture number and the options.
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    const converter::ConversionOptions options{(choice & 0x80) != 0, static_cast<converter::SymbolMode>(choice % 5)};
    converter::PairSlots pairSlots{};
    // Kept between inputs, and compared with memcmp: the harness's own byte loops would
    // otherwise cost more than the code under test.
    static std::vector<std::uint8_t> record, zeros;
    for (const converter::WriterKind kind : converter::kWriterKinds) {
        record.assign(converter::recordSizeOf(kind), 0);
        zeros.resize(record.size(), 0);
        const auto outcome = converter::ConvertPicture(kind, file.path(), choice % 57, options, pairSlots, record);
        if (outcome == converter::PictureOutcome::Refused) {
            require(std::memcmp(record.data(), zeros.data(), record.size()) == 0);
        } else {
            require(record[0] == 87 && record[1] == 0 && record[2] == 129 && record[3] == 0);
        }
    }
    for (const converter::PairSlot& slot : pairSlots) {
        require(slot.first >= 0 && slot.first < 256 && slot.second >= 0 && slot.second < 256);
    }
    ::close(kFirstPictureDescriptor);
    return 0;
}
