#pragma once
// The functions of a library opened at run time, found by name.
#include <dlfcn.h>

namespace platform {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace platform
