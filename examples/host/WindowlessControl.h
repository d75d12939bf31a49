// A windowless ActiveX control on a form.
#pragma once

#include "host/FormControl.h"

namespace veyra {

class WindowlessControl final : public FormControl {
public:
    WindowlessControl(Form& form, ControlName name, IUnknown* control, const Rect& bounds);

    // How often the control has asked to be painted.
    int RepaintRequests() const;
    // From now on each request is met before it returns, as some containers do.
    void PaintAtOnce();

    Rect Bounds() const override;
    void Move(const Rect& bounds) override;
    void SetFocus() override;

    // As a new instance without saved properties.
    void Embed(IPropertyBag* saved);
    ComPtr<IUnknown> Object() override;
    void Deactivate() override;
    void Close() override;
    bool Relay(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool TakeMnemonic(MSG& message) override;

    // The extender passes for an object of the control's class.
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override;

private:
    class Site;

    ~WindowlessControl() override;
    void Show(bool visible) override;

    WeakSource<WindowlessControl> m_Links{*this, *this};
    Ref<Site> m_Site;
};

}  // namespace veyra
