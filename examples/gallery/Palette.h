// A drop-down of the program's own: a small form with a list of colours.
#pragma once

#include <functional>

#include "gallery/Panel.h"

namespace veyra::gallery {

class Palette : Pinned {
public:
    using Handler = std::function<void(const std::wstring& colorName)>;

    Palette(const Ocx& library, HWND owner, Handler onChoice);
    ~Palette() { m_Form->Unload(); }

    // What a CustomDropDown handler hands to the control.
    IDispatch* DropDownObject() const { return m_Form->Object(); }
    // The number of a colour as text; empty for an unknown name.
    std::wstring ValueOf(const std::wstring& colorName) const;

private:
    void Hear(const Event& event);

    Ref<Form> m_Form;
    Panel m_List;
    Handler m_OnChoice;
};

}  // namespace veyra::gallery
