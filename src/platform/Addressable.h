// Outsiders ask about a control or an item by sending its address to a host window. Any process can send anything, so
// an address counts only when it is found among the living.
#pragma once

#include <optional>

#include "runtime/Handles.h"

namespace veyra {

class Addressable : Pinned {
public:
    enum class Kind { Control, Item };

    // No answer unless an object of that kind lives at that address on this thread.
    static std::optional<LRESULT> Ask(Kind kind, LPARAM address, WPARAM question);

protected:
    // The address is that of the object's default interface. Joining and leaving take constant time.
    Addressable(Kind kind, const void* address);
    ~Addressable();

    virtual LRESULT AnswerQuestion(WPARAM question) const = 0;

private:
    const void* m_Address;
    Kind m_Kind;
    DWORD m_Thread;
    Addressable* m_Previous = nullptr;
    Addressable* m_Next = nullptr;
};

}  // namespace veyra
