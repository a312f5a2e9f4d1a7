#pragma once
// Several processes doing the same thing at the same moment, as games sharing a folder do.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace fixture {

// Runs `work(player)` for players 0 .. count-1, each in a child process of its own, all at
// once; true when every child ran to the end and its work said true.
inline bool allSucceedAtOnce(int count, const std::function<bool(int player)>& work) {
    std::vector<pid_t> children;
    for (int player = 0; player < count; ++player) {
        const pid_t child = ::fork();
        if (child < 0) return false;
        if (child == 0) ::_exit(work(player) ? 0 : 1);
        children.push_back(child);
    }
    bool succeeded = true;
    for (const pid_t child : children) {
        int status = 0;
        succeeded = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && succeeded;
    }
    return succeeded;
}

}  // namespace fixture
