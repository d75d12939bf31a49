// An .ocx loaded from its file, as COM would load it if it were registered.
#pragma once

#include <string>

#include "runtime/Handles.h"

namespace veyra {

// Must outlive every object that it makes. Failures throw.
class ControlLibrary {
public:
    ControlLibrary(const std::wstring& path, REFCLSID classId);

    ComPtr<IUnknown> CreateInstance() const;

private:
    struct Free {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };

    Owned<HMODULE, Free> m_Module;
    ComPtr<IClassFactory> m_Factory;
};

}  // namespace veyra
