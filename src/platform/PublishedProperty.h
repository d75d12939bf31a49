// A property of the desktop window that tells outsiders what is attached. Any process can overwrite one, so none is
// ever read back.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Handles.h"

namespace veyra {

class PublishedProperty : Pinned {
public:
    explicit PublishedProperty(const std::string& key);
    ~PublishedProperty();

    void Set(const void* value) const;
    void SetCount(size_t count) const;

private:
    std::string m_Name;
};

// A handle as it appears in a key.
std::string DecimalText(const void* handle);

}  // namespace veyra
