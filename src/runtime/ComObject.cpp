#include "runtime/ComObject.h"

#include <cstring>

#include "runtime/Error.h"

namespace veyra {
namespace {

// Carries the module's address, so that another loaded copy of the component counts as a stranger.
IID RootId() {
    IID id{0x6d1c54a2, 0x93be, 0x4f07, {}};
    const auto module = reinterpret_cast<UINT_PTR>(ModuleInstance());
    std::memcpy(id.Data4, &module, sizeof module);
    return id;
}

}  // namespace

ULONG ComRoot::Release() {
    ULONG remaining = --m_References;
    if (remaining == 0 && !std::exchange(m_Finalized, true)) {
        m_References = 1;
        Guarded([this] { FinalRelease(); });
        remaining = --m_References;
    }
    if (remaining == 0) delete this;
    return remaining;
}

ComRoot* ComRoot::Behind(IUnknown* object) {
    void* root = nullptr;
    return object && object->QueryInterface(RootId(), &root) == S_OK ? static_cast<ComRoot*>(root) : nullptr;
}

HRESULT ComRoot::HandOut(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = FindInterface(iid);
    if (*result) {
        AddRef();
        return S_OK;
    }
    if (iid != RootId()) return E_NOINTERFACE;
    *result = this;  // Not an interface, and so not counted.
    return S_OK;
}

}  // namespace veyra
