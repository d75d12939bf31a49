// The four functions that the DLL exports, and its class factory.
#include <atomic>

#include "runtime/ComObject.h"
#include "runtime/Error.h"
#include "server/Classes.h"
#include "server/Registration.h"

namespace veyra {
namespace {

// Counted apart from the objects, since a client may lock the server while no object exists.
std::atomic<long> serverLocks = 0;

class ClassFactory : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const CreatableClass& made) : m_Class(made) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        // An outer object would need a separate inner IUnknown, which these classes do not offer.
        if (outer) return CLASS_E_NOAGGREGATION;
        return ComCall([&] { return m_Class.create(iid, result); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        serverLocks += lock ? 1 : -1;
        return S_OK;
    }

private:
    // A reference is enough, because the table of classes has static storage and outlasts the
    // factory.
    const CreatableClass& m_Class;
};

}  // namespace
}  // namespace veyra

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** result) {
    using namespace veyra;
    if (!result) return E_POINTER;
    *result = nullptr;
    for (const CreatableClass& known : CreatableClasses()) {
        // The factory is bound to the table entry whose CLSID matched, so one factory class serves
        // all entries.
        if (known.id == id) return ComCall([&] { return Make<ClassFactory>(known)->QueryInterface(iid, result); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    // Both counts have to be down. A lock count below zero does not keep the DLL loaded.
    return veyra::ModuleLock::Count() == 0 && veyra::serverLocks <= 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    // RegisterServer returns nothing and throws its failures, so ComCall has to supply the
    // HRESULT.
    return veyra::ComCall(veyra::RegisterServer);
}

STDAPI DllUnregisterServer() {
    return veyra::ComCall(veyra::UnregisterServer);
}
