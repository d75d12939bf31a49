// IUnknown, written once.
#pragma once

#include <atomic>
#include <concepts>

#include "runtime/Module.h"
#include "runtime/Ref.h"
#include "runtime/Win32.h"

namespace veyra {

// The count and the identity of an object. It is born with one reference, which Make adopts.
class ComRoot {
public:
    ComRoot(const ComRoot&) = delete;
    ComRoot& operator=(const ComRoot&) = delete;

    virtual ULONG STDMETHODCALLTYPE AddRef() { return ++m_References; }
    virtual ULONG STDMETHODCALLTYPE Release();

    // Our own object behind an interface; null for anybody else's, a proxy included.
    static ComRoot* Behind(IUnknown* object);

protected:
    ComRoot() = default;
    virtual ~ComRoot() = default;

    // Runs once, before the destructor, while the object is whole and may still be referenced.
    virtual void FinalRelease() {}
    virtual void* FindInterface(REFIID) { return nullptr; }
    HRESULT HandOut(REFIID iid, void** result);

private:
    ModuleLock m_ModuleLock;
    std::atomic<ULONG> m_References = 1;
    bool m_Finalized = false;
};

template <class T>
Ref<T> ImplementationOf(IUnknown* object) {
    return dynamic_cast<T*>(ComRoot::Behind(object));
}

// Another interface of an object; empty when it has none, or there is no object.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    if (object) object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

namespace detail {

template <class Wanted, class Interface>
void* CastIfNamed(Interface* object, REFIID iid) {
    if constexpr (std::derived_from<Interface, Wanted>) {
        if (iid == __uuidof(Wanted)) return static_cast<Wanted*>(object);
    }
    return nullptr;
}

template <class... Wanted, class Interface>
void* CastToAny(Interface* object, REFIID iid) {
    void* found = nullptr;
    static_cast<void>(((found = CastIfNamed<Wanted>(object, iid)) || ...));
    return found;
}

// An interface also answers for those it extends.
template <class Interface>
void* Cast(Interface* object, REFIID iid) {
    return CastToAny<Interface, IUnknown, IDispatch, IPersist, IProvideClassInfo, IViewObject, IViewObject2, IOleWindow,
                     IOleInPlaceObject, IOleInPlaceSite, IOleInPlaceSiteEx, IOleInPlaceUIWindow, IParseDisplayName>(
        object, iid);
}

}  // namespace detail

// Adds interfaces to `Base`. The first interface added last is the object's identity.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
public:
    using Base::Base;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override { return ComRoot::HandOut(iid, result); }
    STDMETHODIMP_(ULONG) AddRef() override { return ComRoot::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return ComRoot::Release(); }

protected:
    void* FindInterface(REFIID iid) override {
        void* found = nullptr;
        return ((found = detail::Cast<Interfaces>(this, iid)) || ...) ? found : Base::FindInterface(iid);
    }
};

template <class... Interfaces>
using ComObject = Implements<ComRoot, Interfaces...>;

}  // namespace veyra
