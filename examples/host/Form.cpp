#include "host/Form.h"

#include <algorithm>
#include <utility>

#include "host/MessagePump.h"
#include "runtime/Keys.h"
#include "runtime/Numbers.h"
#include "runtime/Screen.h"
#include "runtime/ole/Enumerator.h"

namespace veyra {
namespace {

constexpr wchar_t kFormProperty[] = L"VeyraHostForm";

}  // namespace

class Form::Automation final : public Implements<ScriptObject, IOleContainer> {
public:
    explicit Automation(Weak<Form> form) : m_Form(std::move(form)) {
        AddProperty(L"ActiveControl", [this] { return static_cast<IDispatch*>(Owner()->ActiveControl().Get()); });
        AddProperty(L"hWnd", [this] { return HandleToLong(Owner()->Handle()); });
        AddVariable(L"MousePointer", 0);
        AddVariable(L"MouseIcon", {});
        AddMethod(L"Refresh", [this](const auto&) { Owner()->Refresh(); });
        AddMethod(L"Move", [this](const std::vector<Variant>& twips) {
            const Point corner{Round(twips.at(0).ToDouble() / TwipsPerPixelX()),
                               Round(twips.at(1).ToDouble() / TwipsPerPixelY())};
            Owner()->Move(Rect::At(corner, Owner()->Bounds().Extent()));
        });
        AddMethod(L"Show", [this](const std::vector<Variant>& modal) {
            !modal.empty() && modal[0].ToBoolean() ? Owner()->ShowModal() : Owner()->Show();
        });
    }

    STDMETHODIMP EnumObjects(DWORD, IEnumUnknown** result) override {
        return ComResult(result, [this] {
            return Enumerate<IEnumUnknown, IUnknown*>(
                Owner()->Controls(), [](const Ref<FormControl>& control) { return control->Object().Detach(); });
        });
    }
    STDMETHODIMP LockContainer(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker** result) override {
        return NotImplemented(result);
    }

private:
    Held<Form> Owner() const {
        if (!m_Form.IsAlive()) throw AutomationError(kErrObjectNotSet);
        return m_Form.Lock();
    }

    Weak<Form> m_Form;
};

Form::Form(const FormOptions& options)
    : Container(options.scaleMode, options.window),
      m_UserMode(options.userMode),
      m_Font(CreateGuiFont()),
      m_Object(Make<Automation>(FormLink())) {
    SetPropW(Handle(), kFormProperty, this);
    SetWindowTextW(Handle(), options.title.c_str());
    RECT frame = options.client;
    AdjustWindowRectEx(&frame, options.window.style, FALSE, options.window.extendedStyle);
    Move(Rect::From(frame));
}

Ref<WindowlessControl> Form::AddControl(ControlName name, IUnknown* control, const Rect& bounds, IPropertyBag* saved) {
    auto added = Make<WindowlessControl>(*this, std::move(name), control, bounds);
    m_Controls.emplace_back(added);
    added->Embed(saved);
    return added;
}

Ref<TextBox> Form::AddTextBox(ControlName name, const Rect& bounds) {
    auto added = Make<TextBox>(*this, std::move(name), bounds);
    m_Controls.emplace_back(added);
    return added;
}

void Form::RemoveControl(FormControl& control) {
    const Ref removed(&control);
    std::erase(m_Controls, removed);
    if (m_Active == removed) m_Active = nullptr;
    removed->Close();
}

void Form::Unload() {
    const Ref keepAlive(this);
    while (!m_Controls.empty()) RemoveControl(*m_Controls.back());
    RemovePropW(Handle(), kFormProperty);
    m_OnClose = nullptr;
    Container::Unload();
}

void Form::Show() {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(GetAncestor(Handle(), GA_ROOT));
}

void Form::ShowModal() {
    const Ref keepAlive(this);
    Show();
    PumpWhile([this] { return IsWindowVisible(Handle()); });
}

void Form::SetUserMode(bool userMode) {
    m_UserMode = userMode;
    for (const auto& control : Controls()) {
        const auto object = Query<IOleControl>(control->Object().Get());
        if (object) object->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
    }
}

void Form::SetActiveControl(const Ref<FormControl>& control) {
    const Ref<FormControl> previous = std::exchange(m_Active, control);
    if (previous && previous != control) previous->Deactivate();
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (RelayToActive(message, wParam, lParam)) return 0;
    if (message == WM_COMMAND && HIWORD(wParam) == EN_SETFOCUS) FollowFocusTo(reinterpret_cast<HWND>(lParam));
    if (message != WM_CLOSE) return Container::HandleMessage(message, wParam, lParam);
    Hide();
    if (const auto handler = m_OnClose) handler();
    return 0;
}

bool Form::RelayToActive(UINT message, WPARAM wParam, LPARAM lParam) const {
    const bool isKey = message >= WM_KEYFIRST && message <= WM_KEYLAST;
    const Ref<FormControl> active = m_Active;
    return active && (isKey || message == WM_SETFOCUS || message == WM_KILLFOCUS) &&
           active->Relay(message, wParam, lParam);
}

void Form::FollowFocusTo(HWND window) {
    for (const auto& control : Controls()) {
        if (window && control->Handle() == window) SetActiveControl(control);
    }
}

bool Form::PreTranslate(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    for (HWND window = message.hwnd; window; window = GetParent(window)) {
        if (const Ref form(static_cast<Form*>(GetPropW(window, kFormProperty))); form) return form->TakeKey(message);
    }
    return false;
}

bool Form::TakeKey(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        TabToNext(IsKeyDown(VK_SHIFT));
        return true;
    }
    return message.message == WM_SYSCHAR &&
           std::ranges::any_of(Controls(), [&](const auto& control) { return control->TakeMnemonic(message); });
}

void Form::TabToNext(bool backwards) {
    std::vector<Ref<FormControl>> order = Controls();
    if (backwards) std::ranges::reverse(order);
    if (const auto active = std::ranges::find(order, m_Active); active != order.end()) {
        std::ranges::rotate(order, active + 1);
    }
    const auto next = std::ranges::find_if(order, [](const auto& control) { return control->IsTabStop(); });
    if (next == order.end()) return;
    // Coming round to the same control is an arrival too.
    if (*next == m_Active) SetActiveControl(nullptr);
    (*next)->SetFocus();
}

}  // namespace veyra
