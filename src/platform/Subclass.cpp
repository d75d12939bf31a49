#include "platform/Subclass.h"

#include <map>

#include "runtime/Module.h"

namespace veyra {
namespace {

// Our place in the chain of one window's procedures.
struct Link {
    PreviousProcedure previous;
    std::shared_ptr<WindowProcedure> procedure;  // Null while the link only passes messages on.
    ModuleLock moduleLock;
};

using Links = std::map<HWND, Link>;

// Null while it would be empty, so that a thread leaves nothing behind.
thread_local Links* g_Links = nullptr;

LRESULT CALLBACK SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

Link* FindLink(HWND window) {
    if (!g_Links) return nullptr;
    const auto found = g_Links->find(window);
    return found == g_Links->end() ? nullptr : &found->second;
}

WNDPROC TopProcedure(HWND window, bool wide) {
    return reinterpret_cast<WNDPROC>((wide ? GetWindowLongPtrW : GetWindowLongPtrA)(window, GWLP_WNDPROC));
}

WNDPROC ReplaceProcedure(HWND window, bool wide, WNDPROC procedure) {
    const auto set = wide ? SetWindowLongPtrW : SetWindowLongPtrA;
    return reinterpret_cast<WNDPROC>(set(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Takes along the links of windows that ended without our hearing of it.
void ForgetLink(HWND window) {
    if (!g_Links) return;
    std::erase_if(*g_Links, [&](const auto& entry) { return entry.first == window || !IsWindow(entry.first); });
    if (g_Links->empty()) delete std::exchange(g_Links, nullptr);
}

Link* InsertLink(HWND window) {
    // Its messages would arrive on a thread that knows nothing of the link.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;

    if (!g_Links) g_Links = new Links;
    Link& link = (*g_Links)[window];
    link.previous.wide = IsWindowUnicode(window);
    link.previous.procedure = ReplaceProcedure(window, link.previous.wide, SubclassProc);
    return &link;
}

void LeaveChainIfPossible(HWND window, const PreviousProcedure& previous) {
    if (IsWindow(window)) {
        if (TopProcedure(window, previous.wide) != SubclassProc) return;
        ReplaceProcedure(window, previous.wide, previous.procedure);
    }
    ForgetLink(window);
}

LRESULT CALLBACK SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const Link* link = FindLink(window);
    if (!link) return 0;

    // Handling the message may take the link away.
    const ModuleLock moduleLock;
    const PreviousProcedure previous = link->previous;
    const std::shared_ptr<WindowProcedure> procedure = link->procedure;
    if (!procedure) LeaveChainIfPossible(window, previous);

    const WindowMessage message{window, id, wParam, lParam};
    const LRESULT result = procedure ? procedure->Handle(message, previous) : previous(message);
    if (id == WM_NCDESTROY && FindLink(window)) {
        LeaveChainIfPossible(window, previous);
        ForgetLink(window);
    }
    return result;
}

}  // namespace

LRESULT PreviousProcedure::operator()(const WindowMessage& message) const {
    if (!procedure || !IsWindow(message.window)) return 0;
    const auto call = wide ? CallWindowProcW : CallWindowProcA;
    return call(procedure, message.window, message.id, message.wParam, message.lParam);
}

Subclass::Subclass(HWND window, std::shared_ptr<WindowProcedure> procedure, const std::string& key)
    : m_Window(window), m_Previous(key) {
    Link* link = FindLink(window);
    if (!link) link = InsertLink(window);
    if (!link) return;
    link->procedure = std::move(procedure);
    m_Previous.Set(reinterpret_cast<const void*>(link->previous.procedure));
}

Subclass::~Subclass() {
    Link* link = FindLink(m_Window);
    if (!link) return;
    link->procedure.reset();
    LeaveChainIfPossible(m_Window, link->previous);
}

}  // namespace veyra
