/*
 * Holds the one step that saves must fail at; a guard's end empties it, even inside another
 * guard's life.
 */
#include "platform/save_fault.h"

#include <optional>

namespace platform {
namespace {

std::optional<SaveStep> failingStep;

}  // namespace

SaveFault::SaveFault(SaveStep failing) {
    failingStep = failing;
}

SaveFault::~SaveFault() {
    failingStep.reset();
}

bool detail::saveStepFails(SaveStep step) {
    return failingStep == step;
}

}  // namespace platform
