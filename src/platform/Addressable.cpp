#include "platform/Addressable.h"

namespace veyra {
namespace {

// One list for the process: an object may end on another thread than it began on.
SRWLOCK g_ListLock = SRWLOCK_INIT;
Addressable* g_First = nullptr;

}  // namespace

Addressable::Addressable(Kind kind, const void* address)
    : m_Address(address), m_Kind(kind), m_Thread(GetCurrentThreadId()) {
    const ExclusiveLock lock(g_ListLock);
    m_Next = std::exchange(g_First, this);
    if (m_Next) m_Next->m_Previous = this;
}

Addressable::~Addressable() {
    const ExclusiveLock lock(g_ListLock);
    (m_Previous ? m_Previous->m_Next : g_First) = m_Next;
    if (m_Next) m_Next->m_Previous = m_Previous;
}

std::optional<LRESULT> Addressable::Ask(Kind kind, LPARAM address, WPARAM question) {
    const auto find = [&, thread = GetCurrentThreadId()]() -> const Addressable* {
        const ExclusiveLock lock(g_ListLock);
        for (const Addressable* object = g_First; object; object = object->m_Next) {
            const bool named = reinterpret_cast<LPARAM>(object->m_Address) == address;
            if (named && object->m_Kind == kind && object->m_Thread == thread) return object;
        }
        return nullptr;
    };
    // It belongs to this thread, so it cannot end between the search and the question.
    const Addressable* object = find();
    return object ? std::optional(object->AnswerQuestion(question)) : std::nullopt;
}

}  // namespace veyra
