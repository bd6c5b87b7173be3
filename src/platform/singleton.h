// Registered single instances (`Instance`, `instance`, `_Instance` of the game's managers): a
// handle, so a registered component whose scene object has been destroyed reads as absent.
#pragma once
#include <string>

#include "platform/handle.h"
#include "platform/log.h"

namespace platform {

// Registers `self` in `slot` unless a live instance is already there. Returns false (and logs an
// error naming `what`) when another one is registered.
template <class T>
bool RegisterInstance(Handle<T>& slot, T* self, const char* what) {
    if (slot && slot.get() != self) {
        Log::Error(std::string(what) + ": a second instance was created");
        return false;
    }
    slot = Handle<T>(self);
    return true;
}

}  // namespace platform
