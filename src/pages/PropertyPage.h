// The control's three property pages.
#pragma once

#include "pages/CompanionPage.h"
#include "runtime/Dispatch.h"

namespace veyra {

// Speaks to the design environment, and leaves the editing to a page object of the companion library.
class PropertyPage : public ComObject<IPropertyPage> {
public:
    PropertyPage(const wchar_t* caption, const wchar_t* companionProgId);

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP IsPageDirty() override { return m_Changed ? S_OK : S_FALSE; }
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }

    STDMETHODIMP Activate(HWND parent, const RECT* bounds, BOOL) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* bounds) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    void FinalRelease() override { ReleaseCompanion(); }

private:
    // Made when it is first needed.
    Ref<CompanionPage> Companion();
    void ReleaseCompanion();
    void MarkChanged();

    const wchar_t* m_Caption;
    const wchar_t* m_CompanionProgId;
    ComPtr<IPropertyPageSite> m_Site;
    Ref<CompanionPage> m_Companion;
    bool m_Changed = false;
};

class ppMain final : public Dispatch<_ppMain, PropertyPage> {
public:
    ppMain() : Dispatch(L"Global", L"Drovantix.MainPage") {}
};

class ppItemsProperty final : public Dispatch<_ppItemsProperty, PropertyPage> {
public:
    ppItemsProperty() : Dispatch(L"VeyraItems", L"Drovantix.ItemsProperty") {}
};

class ppImageList final : public Dispatch<_ppImageList, PropertyPage> {
public:
    ppImageList() : Dispatch(L"ListImages", L"Drovantix.ListImagesPage") {}
};

}  // namespace veyra
