// The classes that a container can create.
#pragma once

#include <span>

#include "runtime/Win32.h"

namespace veyra {

struct CreatableClass {
    const CLSID& id;
    const wchar_t* name;
    HRESULT (*create)(REFIID iid, void** result);
};

std::span<const CreatableClass> CreatableClasses();

}  // namespace veyra
