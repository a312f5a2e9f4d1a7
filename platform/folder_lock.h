#pragma once
// Two games started in one folder share its files. A change that reads a file, alters it and
// writes it back holds the folder's lock throughout, so that no game writes over what
// another has just saved.
#include <string>

namespace platform {

class FolderLock {
public:
    // Waits until no other holder is left. A folder that cannot be opened is not locked:
    // the change then goes ahead as it would have without the lock.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace platform
