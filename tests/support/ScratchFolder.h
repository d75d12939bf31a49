// An empty folder that lasts as long as a test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Handles.h"

namespace veyra {

// The path depends on the process alone, so two of these in one process would share a folder, and
// the first to go would empty it.
class ScratchFolder : Pinned {
public:
    ScratchFolder() { std::filesystem::create_directory(m_Path); }
    ~ScratchFolder() {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    std::wstring Path(const std::wstring& name) const { return (m_Path / name).wstring(); }
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        // Gives bare names without the folder, in no particular order.
        for (const auto& entry : std::filesystem::directory_iterator(m_Path)) names.push_back(entry.path().filename());
        return names;
    }

private:
    // The process number keeps test programs that run at the same time apart.
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / (L"Scratch " + std::to_wstring(GetCurrentProcessId()));
};

}  // namespace veyra
