#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "framework/outside/object_proc.h"
#include "platform/system/library.h"

/// An object procedure of an outside snap-in.
struct NSnapinInfoEx {
    std::string name;
    HINSTANCE instance = 0;
    QXAOBJECTPROC procedure = nullptr;
    std::uint32_t version = 0;

    std::intptr_t Call(const char* object, std::uint16_t code, std::intptr_t first = 0,
                       std::intptr_t second = 0) const {
        return procedure(object, code, first, second);
    }
};

/// A class for which outside snap-ins have registered.
struct NSnapinItemEx {
    std::string type;
    std::string className;
    /// The console had a model of its own for the class, so the snap-ins only add pages to it.
    bool hadModel = false;
    /// In the order of registering; never empty.
    std::deque<NSnapinInfoEx> procedures;
};
