#pragma once
// Makes every read of a file fail at one step while it lives, as a damaged disk (EIO) or a
// process out of descriptors (EMFILE) would. Tests use it to show that what cannot be read is
// never taken for what the file holds.
namespace platform {

enum class ReadStep { Open, Read };

class ReadFault {
public:
    explicit ReadFault(ReadStep failing);
    ~ReadFault();
    ReadFault(const ReadFault&) = delete;
    ReadFault& operator=(const ReadFault&) = delete;
};

namespace detail {
bool readStepFails(ReadStep step);
}

}  // namespace platform
