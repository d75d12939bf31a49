// Facts about the module that holds the component, and its resources.
#pragma once

#include <string>

#include "runtime/Win32.h"

namespace veyra {

inline constexpr WORD kHandCursor = 1001;
inline constexpr WORD kForbiddenHandCursor = 1002;
inline constexpr WORD kSizeGripBitmap = 1001;
inline constexpr WORD kToolboxBitmap = 30000;

HINSTANCE ModuleInstance();
std::wstring ModulePath();
// The file name without folder and extension.
std::wstring ExecutableName();
// Empty when the string table has no such entry.
std::wstring LoadResourceString(int id);

// The module cannot be unloaded while one of these lives.
class ModuleLock {
public:
    ModuleLock();
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock();

    static long Count();
};

}  // namespace veyra
