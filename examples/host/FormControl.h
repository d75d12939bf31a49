// A control on a form, and at the same time its extender: the properties that the form adds to it.
#pragma once

#include <optional>
#include <string>

#include "host/ScriptObject.h"
#include "runtime/Geometry.h"
#include "runtime/Weak.h"

namespace veyra {

class Form;

// The name of a control; those of a control array differ by their index.
struct ControlName {
    ControlName(const wchar_t* baseName, std::optional<int> arrayIndex = {}) : base(baseName), index(arrayIndex) {}
    // As "Name" or "Name(2)".
    std::wstring Text() const;

    std::wstring base;
    std::optional<int> index;
};

inline constexpr int kAlignBottom = 2;

// Late-bound it has Name, Index, Parent, Visible, Align, Left, Top, Width, Height, Move and SetFocus.
class FormControl : public ScriptObject {
public:
    const ControlName& Name() const { return m_Name; }

    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible);
    bool IsTabStop() const { return m_TabStop && m_Visible; }
    void SetTabStop(bool tabStop) { m_TabStop = tabStop; }
    // Only told to the control; the form moves nothing by itself.
    void SetAlign(int align) { m_Align = align; }

    // In pixels of the form's client area.
    virtual Rect Bounds() const = 0;
    virtual void Move(const Rect& bounds) = 0;
    virtual void SetFocus() = 0;

    // For the form.
    virtual ComPtr<IUnknown> Object() = 0;
    virtual HWND Handle() const { return nullptr; }
    virtual void Deactivate() {}
    virtual void Close() = 0;
    // True when the control has taken the message.
    virtual bool Relay(UINT /*message*/, WPARAM, LPARAM) { return false; }
    virtual bool TakeMnemonic(MSG&) { return false; }

protected:
    FormControl(Form& form, ControlName name);

    Held<Form> Owner() const { return m_Form.Lock(); }
    virtual void Show(bool visible) = 0;

private:
    void AddPlacement(POINTF unitsPerPixel);

    Weak<Form> m_Form;
    ControlName m_Name;
    bool m_Visible = true;
    bool m_TabStop = true;
    int m_Align = 0;
};

}  // namespace veyra
