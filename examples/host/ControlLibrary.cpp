#include "host/ControlLibrary.h"

#include "runtime/Error.h"

namespace veyra {

ControlLibrary::ControlLibrary(const std::wstring& path, REFCLSID classId) : m_Module(LoadLibraryW(path.c_str())) {
    const FARPROC entry = m_Module ? GetProcAddress(m_Module, "DllGetClassObject") : nullptr;
    if (!entry) throw AutomationError(kErrCannotCreateObject);
    const auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(entry));
    Check(getClassObject(classId, IID_PPV_ARGS(m_Factory.GetAddressOf())));
}

ComPtr<IUnknown> ControlLibrary::CreateInstance() const {
    ComPtr<IUnknown> object;
    Check(m_Factory->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

}  // namespace veyra
