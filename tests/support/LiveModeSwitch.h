// The registry's switch of the live mode, for the length of a test. A thread reads it when its first control is made.
#pragma once

#include <string>

#include "runtime/Handles.h"

namespace veyra {

class LiveModeSwitch : Pinned {
public:
    LiveModeSwitch() = default;
    ~LiveModeSwitch() { Remove(); }

    [[nodiscard]] bool Set(const std::string& text) const {
        return RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, "VeyraWYSIWYG", REG_SZ, text.c_str(), text.size() + 1) ==
               ERROR_SUCCESS;
    }
    void Remove() const { RegDeleteTreeA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Corvanthel)"); }

private:
    static constexpr const char* kKey = R"(SOFTWARE\Corvanthel\VeyraUI\1.0)";
};

}  // namespace veyra
