#include "gallery/Palette.h"

#include <utility>

#include "gallery/Designs.h"

namespace veyra::gallery {
namespace {

constexpr Rect kBounds = Rect::At({}, {140, 124});

}  // namespace

Palette::Palette(const Ocx& library, HWND owner, Handler onChoice)
    : m_Form(Make<Form>(FormOptions{.client = kBounds, .window = {WS_POPUP, WS_EX_TOOLWINDOW, owner, L"Palette"}})),
      m_List(*m_Form, library, L"Palette", [this](const Event& event) { Hear(event); }),
      m_OnChoice(std::move(onChoice)) {
    const Design design = PaletteDesign();
    Apply(design.settings, m_List.Control());
    for (const Entry& entry : design.entries) m_List.Add(entry).Put(L"Key", entry.caption);
    m_List.Extender().Move(kBounds);
    m_Form->SetActiveControl(&m_List.Extender());
}

std::wstring Palette::ValueOf(const std::wstring& colorName) const {
    return m_List.Item(colorName).TextOrEmpty(L"Value");
}

// The control that dropped the form down sees that it is hidden, and closes up.
void Palette::Hear(const Event& event) {
    const int key = event.Name() == L"KeyUp" ? event.Get(L"KeyCode").ToLong() : 0;
    if (event.Name() == L"Click") m_OnChoice(event.Item().TextOrEmpty(L"Caption"));
    if (event.Name() == L"MouseUp" || key == VK_RETURN || key == VK_ESCAPE) m_Form->Hide();
}

}  // namespace veyra::gallery
