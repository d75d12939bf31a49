/*
 * Puts a control on a form, records its events and turns its coordinates into those of the screen
 * for mouse input. An event arrives in Hear, which notes its texts and then runs the handler set
 * for its name; the Events functions filter that record. Pixels and layout are read after Settle,
 * because pending messages may still change them.
 */
#include "support/ControlTest.h"

#include "host/Screenshot.h"
#include "items/VeyraItem.h"

namespace veyra {

TestControl::TestControl(Form& form, ControlName name, const Rect& bounds, IPropertyBag* saved)
    : m_Owner(&form), m_Control(CreateControl().Get()) {
    // Listens before the control joins the form, so that events during its loading are recorded
    // too.
    m_Listener.emplace(m_Control.Pointer(), [this](const Event& event) { Hear(event); });
    m_Extender = form.AddControl(std::move(name), m_Control.Pointer(), bounds, saved);
}

void TestControl::RemoveControl() {
    // The listener goes first, so that no handler runs while the control is being taken down.
    m_Listener.reset();
    m_Owner->RemoveControl(*m_Extender);
    m_Control = {};
}

void TestControl::Hear(const Event& event) {
    const std::string name = Narrow(event.Name());
    m_Heard.push_back({name, Narrow(event.BriefText()), Narrow(event.Text())});
    const auto found = m_Handlers.find(name);
    if (found == m_Handlers.end() || !found->second) return;
    const EventListener::Handler handler = found->second;  // It may replace itself.
    // An exception becomes a test failure here instead of travelling up into the code that fired
    // the event.
    EXPECT_NO_THROW(handler(event)) << "in the handler of " << name;
}

std::vector<std::string> TestControl::Texts(std::string Heard::*text, const std::set<std::string>& names,
                                            bool wanted) const {
    std::vector<std::string> texts;
    for (const Heard& heard : m_Heard) {
        // With wanted false, names lists what to leave out.
        if (names.contains(heard.name) == wanted) texts.push_back(heard.*text);
    }
    return texts;
}

std::vector<std::string> TestControl::Events() const {
    return Texts(&Heard::brief, {"Paint", "MouseMove", "MouseOver", "MouseOut"}, false);
}

std::vector<std::string> TestControl::Events(const std::set<std::string>& names) const {
    return Texts(&Heard::brief, names, true);
}

std::vector<std::string> TestControl::EventsInFull(const std::set<std::string>& names) const {
    return Texts(&Heard::full, names, true);
}

void TestControl::Paint() const {
    m_Owner->Refresh();
    UpdateWindow(m_Owner->Handle());
    Settle();
}

COLORREF TestControl::Pixel(Point point) const {
    Settle();
    return PixelOf(m_Owner->Handle(), point + m_Extender->Bounds().TopLeft());
}

Rect TestControl::RectOf(const Item& item) const {
    Settle();
    // The layout is not in the COM interface, so this reaches the class behind it.
    return ImplementationOf<VeyraItem>(item.Pointer())->Layout().GetBodyRect();
}

void TestControl::SavePicture(std::string_view fileName, int zoom) const {
    Settle();
    veyra::SavePicture(fileName, ClientOnScreen(m_Owner->Handle()), zoom);
}

Point TestControl::CenterOf(const Item& item) const {
    const Rect rect = RectOf(item);
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

Point TestControl::ToScreen(Point point) const {
    // With the default bounds and the form's client area at (100, 100), point (5, 5) becomes (129,
    // 121).
    return point + m_Extender->Bounds().TopLeft() + ClientOnScreen(m_Owner->Handle()).TopLeft();
}

void TestControl::Click(Point point, short button) const {
    Settle();
    ClickAt(ToScreen(point), button);
}

void TestControl::GiveFocus() const {
    Settle();
    m_Extender->SetFocus();
    Settle();
}

// The order of the bases matters: TestForm is built first, as TestControl needs its Host(), and is
// destroyed last.
ControlTest::ControlTest(const FormOptions& options) : TestForm(options), TestControl(Host(), L"Veyra1") {
    Paint();
    ForgetEvents();
}

}  // namespace veyra
