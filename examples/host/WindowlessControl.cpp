/*
 * Hosts a windowless ActiveX control on a form. The nested site answers what the control asks of
 * its container, while the extender turns the form's calls into verbs or into calls on interfaces
 * that it queries from the control each time. The extender holds the site strongly, and the site
 * holds form and extender weakly, so each callback locks the links it needs and copes with either
 * being gone. Drawing, hit tests, focus, relayed messages and mnemonics all stop while the
 * extender is hidden.
 */
#include "host/WindowlessControl.h"

#include <utility>

#include "host/Form.h"

namespace veyra {

// Adds to a plain site what a form knows: ambient properties, the extender, the neighbours and the focus.
class WindowlessControl::Site final : public ClientSite {
public:
    Site(Form& form, Weak<WindowlessControl> extender, IUnknown* control, const Rect& bounds)
        : ClientSite(form.Link(), control, bounds), m_Form(form.FormLink()), m_Extender(std::move(extender)) {}

    using ClientSite::DoVerb;
    int RepaintRequests() const { return m_RepaintRequests; }
    void PaintAtOnce() { m_PaintsAtOnce = true; }

    void Draw(HDC dc) override {
        if (IsVisible()) ClientSite::Draw(dc);
    }
    bool IsHit(Point point) override { return IsVisible() && ClientSite::IsHit(point); }

    STDMETHODIMP InvalidateRect(const RECT* rect, BOOL erase) override {
        // Counts the request itself, before anything is known of its outcome, so it also counts
        // when the form is gone.
        ++m_RepaintRequests;
        const HRESULT result = ClientSite::InvalidateRect(rect, erase);
        // UpdateWindow paints only what is already invalid, so it has to follow the base call. The
        // painting can then run inside the control's own call, before the result reaches it.
        if (const auto form = m_Form.Lock(); form && m_PaintsAtOnce) UpdateWindow(form->Handle());
        return result;
    }
    STDMETHODIMP GetExtendedControl(IDispatch** result) override {
        return ComGet(result, Ref(m_Extender.Lock().Get()));
    }
    STDMETHODIMP GetContainer(IOleContainer** result) override {
        const auto form = m_Form.Lock();
        return ComGet(result, Query<IOleContainer>(form ? form->Object() : nullptr));
    }

    STDMETHODIMP GetFocus() override {
        const auto form = m_Form.Lock();
        // Without a window of its own the control has the focus only when two things hold: the
        // form's window has the keyboard, and the form regards this extender as its active
        // control.
        return form && form->ActiveControl() == m_Extender.Lock().Get() && ::GetFocus() == form->Handle() ? S_OK
                                                                                                          : S_FALSE;
    }
    STDMETHODIMP SetFocus(BOOL wanted) override {
        const auto form = m_Form.Lock();
        // A request to give the focus up is answered with S_FALSE and changes nothing.
        if (!form || !wanted || !IsVisible()) return S_FALSE;
        // Comes before the Win32 call, which sends WM_SETFOCUS before it returns: whoever handles
        // that message already finds this extender active.
        form->SetActiveControl(m_Extender.Lock().Get());
        ::SetFocus(form->Handle());
        return S_OK;
    }

private:
    bool IsVisible() const {
        const auto extender = m_Extender.Lock();
        return extender && extender->IsVisible();
    }

    // Answers the ambient properties that depend on the form or the extender. Both must still
    // exist, even for a property that needs only one of them; an id not listed counts as a missing
    // member.
    HRESULT OnInvoke(DISPID property, WORD, std::span<const VARIANT>, Variant& result) override {
        const auto form = m_Form.Lock();
        const auto extender = m_Extender.Lock();
        if (!form || !extender) return E_UNEXPECTED;
        switch (property) {
            case DISPID_AMBIENT_USERMODE: result = form->UserMode(); return S_OK;
            case DISPID_AMBIENT_DISPLAYNAME: result = extender->Name().Text(); return S_OK;
            case DISPID_AMBIENT_FONT: result = Query<IDispatch>(form->Font()).Get(); return S_OK;
            default: return DISP_E_MEMBERNOTFOUND;
        }
    }

    Weak<Form> m_Form;
    Weak<WindowlessControl> m_Extender;
    int m_RepaintRequests = 0;
    bool m_PaintsAtOnce = false;
};

// The site needs a link to the extender, so m_Links must stay declared before m_Site: members are
// initialised in the order of declaration.
WindowlessControl::WindowlessControl(Form& form, ControlName name, IUnknown* control, const Rect& bounds)
    : FormControl(form, std::move(name)), m_Site(Make<Site>(form, m_Links.Link(), control, bounds)) {}

WindowlessControl::~WindowlessControl() {
    // The site is counted and may outlive the extender, so the links are cut before any member is
    // destroyed.
    m_Links.Revoke();
}

int WindowlessControl::RepaintRequests() const {
    return m_Site->RepaintRequests();
}

void WindowlessControl::PaintAtOnce() {
    m_Site->PaintAtOnce();
}

Rect WindowlessControl::Bounds() const {
    return m_Site->Bounds();
}

void WindowlessControl::Move(const Rect& bounds) {
    m_Site->Move(bounds);
}

void WindowlessControl::SetFocus() {
    if (IsVisible()) m_Site->DoVerb(OLEIVERB_UIACTIVATE);
}

void WindowlessControl::Show(bool visible) {
    m_Site->DoVerb(visible ? OLEIVERB_SHOW : OLEIVERB_HIDE);
}

void WindowlessControl::Embed(IPropertyBag* saved) {
    if (const auto form = Owner()) form->Add(m_Site, saved);
}

ComPtr<IUnknown> WindowlessControl::Object() {
    return m_Site->Control<IUnknown>();
}

void WindowlessControl::Deactivate() {
    // Ends only the UI-active state; the control stays active in place.
    if (const auto object = m_Site->Control<IOleInPlaceObject>()) object->UIDeactivate();
}

void WindowlessControl::Close() {
    // The qualified name picks the container's Remove, which takes a site, whatever Form declares
    // under the same name.
    if (const auto form = Owner()) form->Container::Remove(*m_Site);
}

bool WindowlessControl::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto object = m_Site->Control<IOleInPlaceObjectWindowless>();
    LRESULT result = 0;
    // S_OK means that the control has handled the message. Any other answer, a hidden control or
    // one without the windowless interface gives false.
    return object && IsVisible() && object->OnWindowMessage(message, wParam, lParam, &result) == S_OK;
}

bool WindowlessControl::TakeMnemonic(MSG& message) {
    const auto control = m_Site->Control<IOleControl>();
    // The first field tells the control the size of the structure and must be set before the call.
    CONTROLINFO info{sizeof info, nullptr, 0, 0};
    if (!control || !IsVisible() || FAILED(control->GetControlInfo(&info)) || info.cAccel == 0) return false;
    // The control sees the message only if it matches an entry of its own accelerator table; an
    // empty table has already been turned away above.
    if (!IsAccelerator(info.hAccel, info.cAccel, &message, nullptr)) return false;
    return SUCCEEDED(control->OnMnemonic(&message));
}

STDMETHODIMP WindowlessControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) {
    const auto control = m_Site->Control<IDispatch>();
    return control ? control->GetTypeInfo(index, locale, result) : NotImplemented(result);
}

}  // namespace veyra
