#include "host/FormControl.h"

#include <array>
#include <utility>

#include "host/Form.h"
#include "runtime/Numbers.h"

namespace veyra {

std::wstring ControlName::Text() const {
    return index ? base + L"(" + std::to_wstring(*index) + L")" : base;
}

FormControl::FormControl(Form& form, ControlName name) : m_Form(form.FormLink()), m_Name(std::move(name)) {
    AddProperty(L"Name", [this] { return m_Name.base; });
    if (m_Name.index) AddProperty(L"Index", [this] { return *m_Name.index; });
    AddProperty(L"Parent", [this] { return Owner() ? Owner()->Object() : nullptr; });
    AddProperty(
        L"Visible", [this] { return m_Visible; }, [this](const Variant& value) { SetVisible(value.ToBoolean()); });
    AddProperty(
        L"Align", [this] { return m_Align; }, [this](const Variant& value) { m_Align = value.ToLong(); });
    AddMethod(L"SetFocus", [this](const auto&) { SetFocus(); });
    AddPlacement(form.UnitsPerPixel());
}

// Left, Top, Width and Height, which are also the arguments of Move.
void FormControl::AddPlacement(POINTF unitsPerPixel) {
    constexpr std::array kNames{L"Left", L"Top", L"Width", L"Height"};
    const std::array scales{unitsPerPixel.x, unitsPerPixel.y, unitsPerPixel.x, unitsPerPixel.y};
    const auto measures = [this] {
        const Rect bounds = Bounds();
        return std::array{bounds.left, bounds.top, bounds.Width(), bounds.Height()};
    };
    const auto assign = [=, this](std::size_t first, const std::vector<Variant>& values) {
        auto pixels = measures();
        for (const Variant& value : values) {
            pixels.at(first) = ClampLength(Round(value.ToDouble() / scales.at(first)));
            ++first;
        }
        Move(Rect::At({pixels[0], pixels[1]}, {pixels[2], pixels[3]}));
    };
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        AddProperty(
            kNames[i], [=] { return static_cast<float>(measures()[i]) * scales[i]; },
            [=](const Variant& value) { assign(i, {value}); });
    }
    AddMethod(L"Move", [=](const std::vector<Variant>& values) { assign(0, values); });
}

void FormControl::SetVisible(bool visible) {
    if (std::exchange(m_Visible, visible) != visible) Show(visible);
}

}  // namespace veyra
