#include "runtime/Module.h"

#include <atomic>

// The linker places this at the start of whichever module holds the code.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace veyra {
namespace {

std::atomic<long> moduleLocks = 0;

}  // namespace

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath() {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        path.resize(GetModuleFileNameW(ModuleInstance(), path.data(), capacity));
        if (path.size() < capacity) return path;
    }
}

std::wstring ExecutableName() {
    const std::wstring path = ModulePath();
    const std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
    return file.substr(0, file.rfind(L'.'));
}

std::wstring LoadResourceString(int id) {
    // The system would look at the low word only.
    if (id < 0 || id > MAXWORD) return {};
    // Asked for no characters, it gives the address of the resource's own text.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

ModuleLock::ModuleLock() {
    ++moduleLocks;
}

ModuleLock::~ModuleLock() {
    --moduleLocks;
}

long ModuleLock::Count() {
    return moduleLocks;
}

}  // namespace veyra
