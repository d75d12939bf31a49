#include "pages/PropertyPage.h"

#include <shlwapi.h>

#include "runtime/Error.h"

namespace veyra {
namespace {

constexpr SIZE kPageSize{400, 300};

}  // namespace

PropertyPage::PropertyPage(const wchar_t* caption, const wchar_t* companionProgId)
    : m_Caption(caption), m_CompanionProgId(companionProgId) {}

STDMETHODIMP PropertyPage::SetPageSite(IPropertyPageSite* site) {
    return ComCall([&] {
        m_Site = site;
        if (!site) ReleaseCompanion();
    });
}

STDMETHODIMP PropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) return E_POINTER;
    *info = {sizeof(PROPPAGEINFO), nullptr, kPageSize, nullptr, nullptr, 0};
    return SHStrDupW(m_Caption, &info->pszTitle);
}

STDMETHODIMP PropertyPage::SetObjects(ULONG count, IUnknown** objects) {
    if (count == 0) return S_OK;
    if (!objects) return E_POINTER;
    return ComCall([&] { Companion()->SelectionChanged(objects[0]); });
}

STDMETHODIMP PropertyPage::Apply() {
    const Ref keepAlive(this);
    return ComCall([&] {
        Companion()->ApplyChanges();
        m_Changed = false;
    });
}

STDMETHODIMP PropertyPage::Activate(HWND parent, const RECT* bounds, BOOL) {
    if (!bounds) return E_POINTER;
    if (!IsWindow(parent)) return E_INVALIDARG;
    return ComCall([&] {
        Companion()->PlaceIn(parent);
        return Move(bounds);
    });
}

STDMETHODIMP PropertyPage::Deactivate() {
    if (const Ref companion = m_Companion) companion->Withdraw();
    return S_OK;
}

STDMETHODIMP PropertyPage::Show(UINT command) {
    if (!m_Companion) return E_UNEXPECTED;
    ShowWindow(m_Companion->Handle(), static_cast<int>(command));
    return S_OK;
}

STDMETHODIMP PropertyPage::Move(const RECT* bounds) {
    if (!bounds) return E_POINTER;
    if (!m_Companion) return E_UNEXPECTED;
    m_Companion->Move(Rect::From(*bounds));
    return S_OK;
}

STDMETHODIMP PropertyPage::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    const Ref companion = m_Companion;
    return companion ? companion->TranslateKey(message) : S_FALSE;
}

Ref<CompanionPage> PropertyPage::Companion() {
    // The window ends with a parent that is destroyed while the page is active.
    if (!m_Companion || !m_Companion->Handle()) {
        m_Companion = Make<CompanionPage>(m_CompanionProgId, [this] { MarkChanged(); });
    }
    return m_Companion;
}

void PropertyPage::ReleaseCompanion() {
    if (const Ref companion = std::exchange(m_Companion, nullptr)) companion->Unload();
    m_Changed = false;
}

void PropertyPage::MarkChanged() {
    m_Changed = true;
    if (const ComPtr<IPropertyPageSite> site = m_Site) site->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

}  // namespace veyra
