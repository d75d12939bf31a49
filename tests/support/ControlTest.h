// The real control on a real form.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/EventListener.h"
#include "host/MemoryBag.h"
#include "support/Client.h"
#include "support/TestForm.h"

namespace veyra {

using testing::ElementsAre;
using testing::IsEmpty;

// A control without a site, not yet initialised.
ComPtr<_VeyraUI> CreateControl();

// A control on a form, with a record of its events. Points are in pixels of the control.
class TestControl : Pinned {
public:
    static constexpr Rect kBounds = Rect::At({24, 16}, {240, 200});

    // A new instance, unless there are saved properties. It is painted, and so attached, when messages next run.
    TestControl(Form& form, ControlName name, const Rect& bounds = kBounds, IPropertyBag* saved = nullptr);
    ~TestControl() { RemoveControl(); }

    const Client<_VeyraUI>& Control() const { return m_Control; }
    WindowlessControl& Extender() const { return *m_Extender; }
    // Closes the control and drops every reference that the form and the fixture hold.
    void RemoveControl();
    Ref<MemoryBag> Save() const { return MemoryBag::SavedFrom(m_Control.Pointer()); }

    template <class Value>
    Client<_VeyraUI> Put(std::string_view property, const Value& value) const {
        return m_Control.Put(property, value);
    }
    // No caption and no border, so that the first item lies at (0, 0).
    void MakePlain() const { Put("CaptionStyle", csNone).Put("BorderStyle", bsNone); }

    Items RootItems() const { return m_Control.Object<_VeyraItems>("VeyraItems"); }
    Item Add(std::string_view caption, int kind = ListItemDefault, std::string_view key = {}) const {
        return AddTo(RootItems(), caption, kind, key);
    }
    Item SelectedItem() const { return m_Control.Object<_VeyraItem>("SelectedItem"); }

    // As "Change Pear Value" or "MouseDown"; without Paint, MouseMove, MouseOver and MouseOut.
    std::vector<std::string> Events() const;
    // The events of these names, in the same form.
    std::vector<std::string> Events(const std::set<std::string>& names) const;
    // The events of these names with all their arguments, as "MouseDown 1 0 150 30".
    std::vector<std::string> EventsInFull(const std::set<std::string>& names) const;
    void ForgetEvents() { m_Heard.clear(); }
    // Replaces the event's handler, which reads and sets arguments by name: event.Set(L"Cancel", true).
    void On(const std::string& event, EventListener::Handler handler) { m_Handlers[event] = std::move(handler); }

    // Paints the whole form, and whatever that asks for in turn.
    void Paint() const;
    int RepaintRequests() const { return m_Extender->RepaintRequests(); }
    // These three first let pending paints happen.
    COLORREF Pixel(Point point) const;
    Rect RectOf(const Item& item) const;                              // Its clickable face.
    void SavePicture(std::string_view fileName, int zoom = 1) const;  // Of the form, with what pops up over it.

    Point CenterOf(const Item& item) const;
    Point ToScreen(Point point) const;
    void MoveMouse(Point point) const { MoveMouseTo(ToScreen(point)); }
    void MoveMouse(const Item& item) const { MoveMouse(CenterOf(item)); }
    void Click(Point point, short button = kLeftButton) const;
    void Click(const Item& item, short button = kLeftButton) const { Click(CenterOf(item), button); }
    void DoubleClick(const Item& item) const { DoubleClickAt(ToScreen(CenterOf(item))); }
    void GiveFocus() const;

private:
    struct Heard {
        std::string name;
        std::string brief;
        std::string full;
    };

    void Hear(const Event& event);
    std::vector<std::string> Texts(std::string Heard::*text, const std::set<std::string>& names, bool wanted) const;

    Ref<Form> m_Owner;
    Client<_VeyraUI> m_Control;
    Ref<WindowlessControl> m_Extender;
    std::optional<EventListener> m_Listener;
    std::vector<Heard> m_Heard;
    std::map<std::string, EventListener::Handler> m_Handlers;
};

// One control named "Veyra1", painted once. For another form, derive and pass options: {.scaleMode = ScaleMode::Twips}.
class ControlTest : public testing::Test, public TestForm, public TestControl {
protected:
    explicit ControlTest(const FormOptions& options = {});
};

}  // namespace veyra
