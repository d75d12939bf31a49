#include "pages/CompanionPage.h"

#include "runtime/Error.h"
#include "runtime/TypeLibrary.h"

namespace veyra {
namespace {

constexpr DISPID kSelectionChanged = 0x60030000;
constexpr DISPID kApplyChanges = 0x60030001;

WindowStyle WaitingChild() {
    return {.style = WS_CHILD, .extendedStyle = WS_EX_CONTROLPARENT, .parent = HWND_MESSAGE};
}

// Throws when the object describes no events.
ComPtr<ITypeInfo> EventInterfaceOf(IUnknown* object) {
    constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    const auto provider = Query<IProvideClassInfo>(object);
    ComPtr<ITypeInfo> coclass;
    Check(provider ? provider->GetClassInfo(coclass.GetAddressOf()) : E_NOINTERFACE);
    for (UINT index = 0;; ++index) {
        INT flags = 0;
        Check(coclass->GetImplTypeFlags(index, &flags));
        if ((flags & kDefaultSource) != kDefaultSource) continue;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> events;
        Check(coclass->GetRefTypeOfImplType(index, &reference));
        Check(coclass->GetRefTypeInfo(reference, events.GetAddressOf()));
        return events;
    }
}

// A dual interface begins with the restricted methods of IUnknown and IDispatch.
DISPID FirstEventOf(const ComPtr<ITypeInfo>& events) {
    for (UINT index = 0;; ++index) {
        const FunctionDescription event = FunctionOf(events, index);
        if (!(event->wFuncFlags & FUNCFLAG_FRESTRICTED)) return event->memid;
    }
}

}  // namespace

CompanionPage::CompanionPage(const wchar_t* progId, std::function<void()> onChanged)
    : Container(ScaleMode::Twips, WaitingChild()) {
    if (!Guarded([&] { m_ExternalPP = LateBound::Create(progId); })) return;
    // An object that cannot be shown, or has no events, still gets its calls.
    Guarded([&] { Embed(); });
    Guarded([&] { Listen(std::move(onChanged)); });
}

void CompanionPage::Embed() {
    m_Site = Add(m_ExternalPP.Object(), {});
    SetCallbacks({.resize = [this] { m_Site->Move(Rect::At({}, ScaleSize())); }});
}

void CompanionPage::Listen(std::function<void()> onChanged) {
    const ComPtr<ITypeInfo> events = EventInterfaceOf(m_ExternalPP.Object());
    m_Events.emplace(m_ExternalPP.Object(), AttributesOf(events)->guid,
                     [changed = FirstEventOf(events), onChanged = std::move(onChanged)](DISPID event, auto) {
                         if (event == changed) onChanged();
                     });
}

void CompanionPage::SelectionChanged(IUnknown* control) {
    if (const auto object = Query<IDispatch>(control)) m_ExternalPP.TryCall(kSelectionChanged, {object.Get()});
}

void CompanionPage::ApplyChanges() {
    m_ExternalPP.TryCall(kApplyChanges);
}

HRESULT CompanionPage::TranslateKey(MSG* message) {
    const auto active = Query<IOleInPlaceActiveObject>(m_ExternalPP.Object());
    return active && active->TranslateAccelerator(message) == S_OK ? S_OK : S_FALSE;
}

void CompanionPage::PlaceIn(HWND parent) {
    SetParent(Handle(), parent);
}

void CompanionPage::Withdraw() {
    Hide();
    PlaceIn(HWND_MESSAGE);
}

void CompanionPage::Unload() {
    m_Events.reset();
    Container::Unload();
    m_Site = nullptr;
    m_ExternalPP = {};
}

}  // namespace veyra
