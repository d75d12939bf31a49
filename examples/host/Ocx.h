// The built VeyraUI.ocx, loaded as a host without the registry would load it.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Module.h"

namespace veyra {

// A file in the folder of the running program.
inline std::wstring BesideProgram(std::wstring_view name) {
    const std::wstring program = ModulePath();
    return program.substr(0, program.rfind(L'\\') + 1).append(name);
}

class Ocx : Pinned {
public:
    static std::wstring Path() { return BesideProgram(L"VeyraUI.ocx"); }

    explicit Ocx(const std::wstring& path = Path()) : m_Module(LoadLibraryW(path.c_str())) {
        if (!m_Module) Check(HRESULT_FROM_WIN32(GetLastError()));
    }
    ~Ocx() { FreeLibrary(m_Module); }

    HMODULE Module() const { return m_Module; }
    bool CanUnload() const { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")() == S_OK; }

    ComPtr<IClassFactory> Factory(REFCLSID id) const {
        ComPtr<IClassFactory> factory;
        Export<decltype(DllGetClassObject)>("DllGetClassObject")(id, IID_PPV_ARGS(factory.GetAddressOf()));
        return factory;
    }

    ComPtr<_VeyraUI> CreateControl() const {
        ComPtr<_VeyraUI> control;
        Check(Factory(CLSID_VeyraUI)->CreateInstance(nullptr, IID_PPV_ARGS(control.GetAddressOf())));
        return control;
    }

private:
    template <class Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(m_Module, name)));
    }

    HMODULE m_Module;
};

}  // namespace veyra
