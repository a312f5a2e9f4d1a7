#pragma once
// Makes one step of every save fail while it lives. Tests use it to show that a failure at
// any step keeps the old file whole, also when they run as root, who may write anywhere.
namespace platform {

enum class SaveStep { ReadPermissions, CreateTemporary, Write, Sync, Rename, SyncFolder };

class SaveFault {
public:
    explicit SaveFault(SaveStep failing);
    ~SaveFault();
    SaveFault(const SaveFault&) = delete;
    SaveFault& operator=(const SaveFault&) = delete;
};

namespace detail {
bool saveStepFails(SaveStep step);
}

}  // namespace platform
