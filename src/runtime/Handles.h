// Every handle has an owner.
#pragma once

#include <utility>

#include "runtime/Win32.h"

namespace veyra {

// Owns one handle and gives it to `Closer` at the end.
template <class Handle, class Closer>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : m_Handle(handle) {}
    Owned(Owned&& other) noexcept : m_Handle(other.Detach()) {}
    Owned& operator=(Owned&& other) noexcept {
        Reset(other.Detach());
        return *this;
    }
    ~Owned() { Reset(); }

    Handle Get() const { return m_Handle; }
    operator Handle() const { return m_Handle; }

    // The owner reads as empty before the old handle closes: closing a window runs code that may ask.
    void Reset(Handle handle = {}) {
        if (const Handle old = std::exchange(m_Handle, handle)) Closer{}(old);
    }
    [[nodiscard]] Handle Detach() { return std::exchange(m_Handle, Handle{}); }

private:
    Handle m_Handle{};
};

struct Close {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
    void operator()(HDC dc) const { DeleteDC(dc); }
    void operator()(HICON icon) const { DestroyIcon(icon); }
    void operator()(HMENU menu) const { DestroyMenu(menu); }
    void operator()(HWND window) const { DestroyWindow(window); }
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
    void operator()(HKEY key) const { RegCloseKey(key); }
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
    void operator()(UINT_PTR timer) const { KillTimer(nullptr, timer); }
    void operator()(BSTR text) const { SysFreeString(text); }
};

using Bitmap = Owned<HBITMAP, Close>;
using Brush = Owned<HBRUSH, Close>;
using GdiFont = Owned<HFONT, Close>;
using Pen = Owned<HPEN, Close>;
using Region = Owned<HRGN, Close>;
using MemoryDC = Owned<HDC, Close>;
using Icon = Owned<HICON, Close>;
using Menu = Owned<HMENU, Close>;
using Window = Owned<HWND, Close>;
using Hook = Owned<HHOOK, Close>;
using Accelerators = Owned<HACCEL, Close>;
using RegistryKey = Owned<HKEY, Close>;
using ImageList = Owned<HIMAGELIST, Close>;
using ThreadTimer = Owned<UINT_PTR, Close>;
using Bstr = Owned<BSTR, Close>;

// A base for what lives in one place: scopes, and objects that others point back to.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// Holds a lock for a scope.
class ExclusiveLock : Pinned {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : m_Lock(lock) { AcquireSRWLockExclusive(&m_Lock); }
    ~ExclusiveLock() { ReleaseSRWLockExclusive(&m_Lock); }

private:
    SRWLOCK& m_Lock;
};

// The device context of the whole screen, borrowed for a scope.
class ScreenDC : Pinned {
public:
    ScreenDC() : m_DC(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, m_DC); }
    operator HDC() const { return m_DC; }

private:
    HDC m_DC;
};

// Keeps an object selected into a device context for a scope. No object leaves the selection alone.
class Selection : Pinned {
public:
    Selection(HDC dc, HGDIOBJ object) : m_DC(dc), m_Previous(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (m_Previous) SelectObject(m_DC, m_Previous);
    }

private:
    HDC m_DC;
    HGDIOBJ m_Previous;
};

// Gives a device context back as it was: clip, origin, modes, colours and selected objects.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : m_DC(dc), m_State(SaveDC(dc)) {}
    ~SavedDC() {
        if (m_State != 0) RestoreDC(m_DC, m_State);
    }

private:
    HDC m_DC;
    int m_State;
};

// Gives a variable a value for a scope.
template <class T>
class ScopedValue : Pinned {
public:
    ScopedValue(T& variable, T value) : m_Variable(variable), m_Previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_Variable = std::move(m_Previous); }

private:
    T& m_Variable;
    T m_Previous;
};

}  // namespace veyra
