// One VeyraUI on a form, filled from a description and driven late-bound, as a script would drive it.
#pragma once

#include <string>
#include <vector>

#include "host/EventListener.h"
#include "host/Form.h"
#include "host/Ocx.h"

namespace veyra::gallery {

struct Setting {
    const wchar_t* property;
    Variant value;
};
using Settings = std::vector<Setting>;

struct Entry {
    VeyraItemType kind;
    std::wstring caption = {};
    Settings settings = {};
    std::vector<Entry> subItems = {};
};
using Entries = std::vector<Entry>;

struct Design {
    const wchar_t* name;
    Settings settings;
    Entries entries = {};
    const wchar_t* textBox = nullptr;  // The form's text box that one of the entries shows.
};

void Apply(const Settings& settings, const LateBound& object);

std::vector<LateBound> ItemsIn(const LateBound& collection);

class Panel {
public:
    Panel(Form& form, const Ocx& library, const wchar_t* name, EventListener::Handler handler);

    const LateBound& Control() const { return m_Control; }
    WindowlessControl& Extender() const { return *m_Extender; }
    LateBound Items() const { return m_Control.ObjectOrNothing(L"VeyraItems"); }
    // Nothing when there is no such item.
    LateBound Item(const Variant& keyOrIndex) const { return Items().ObjectOrNothing(L"Item", {keyOrIndex}); }

    // At the end, unless a position is given.
    LateBound Add(const Entry& entry, int position = 0) const;

private:
    LateBound m_Control;
    Ref<WindowlessControl> m_Extender;
    EventListener m_Listener;
};

}  // namespace veyra::gallery
