/*
 * Keeps one process-wide failing step that a guard sets and clears; while it is empty, no step
 * compares equal.
 */
#include "platform/read_fault.h"

#include <optional>

namespace platform {
namespace {

std::optional<ReadStep> failingStep;

}  // namespace

ReadFault::ReadFault(ReadStep failing) {
    failingStep = failing;
}

ReadFault::~ReadFault() {
    failingStep.reset();
}

bool detail::readStepFails(ReadStep step) {
    return failingStep == step;
}

}  // namespace platform
