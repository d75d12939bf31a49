#include "gallery/Panel.h"

#include <utility>

namespace veyra::gallery {
namespace {

// Sub-items come before the settings, since the value of a list names one of them.
LateBound AddTo(const LateBound& items, const Entry& entry, int position) {
    LateBound item(items.Call(L"Add", {position, L"", entry.caption, static_cast<int>(entry.kind)}).Object());
    for (const Entry& subItem : entry.subItems) AddTo(item.ObjectOrNothing(L"SubItems"), subItem, 0);
    Apply(entry.settings, item);
    return item;
}

}  // namespace

void Apply(const Settings& settings, const LateBound& object) {
    for (const Setting& setting : settings) object.Put(setting.property, setting.value);
}

std::vector<LateBound> ItemsIn(const LateBound& collection) {
    std::vector<LateBound> items;
    for (int i = 1, count = collection.Get(L"Count").ToLong(); i <= count; ++i) {
        items.push_back(collection.ObjectOrNothing(L"Item", {i}));
    }
    return items;
}

Panel::Panel(Form& form, const Ocx& library, const wchar_t* name, EventListener::Handler handler)
    : m_Control(library.CreateControl().Get()),
      m_Extender(form.AddControl(name, m_Control.Object(), {})),
      m_Listener(m_Control.Object(), std::move(handler)) {}

LateBound Panel::Add(const Entry& entry, int position) const {
    return AddTo(Items(), entry, position);
}

}  // namespace veyra::gallery
