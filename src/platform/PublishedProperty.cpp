#include "platform/PublishedProperty.h"

#include "runtime/Module.h"

namespace veyra {

PublishedProperty::PublishedProperty(const std::string& key)
    : m_Name("VeyraUI." + DecimalText(ModuleInstance()) + "." + key) {}

PublishedProperty::~PublishedProperty() {
    // Setting it first gives the removal an atom to release, whatever became of the property.
    SetCount(1);
    RemovePropA(GetDesktopWindow(), m_Name.c_str());
}

void PublishedProperty::Set(const void* value) const {
    SetPropA(GetDesktopWindow(), m_Name.c_str(), const_cast<void*>(value));
}

void PublishedProperty::SetCount(size_t count) const {
    Set(reinterpret_cast<const void*>(count));
}

std::string DecimalText(const void* handle) {
    return std::to_string(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace veyra
