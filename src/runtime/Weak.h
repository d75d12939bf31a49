// Links that hold no count and read as empty once their target is gone.
#pragma once

#include <memory>

#include "runtime/ComObject.h"
#include "runtime/Handles.h"

namespace veyra {

// A part or an aspect of a counted object, which is kept alive meanwhile.
template <class T>
class Held {
public:
    Held() = default;
    Held(T& target, ComRoot& keeper) : m_Target(&target), m_Keeper(&keeper) {}
    Held(const Held&) = default;  // No moves: one would leave the target behind without its keeper.
    Held& operator=(const Held&) = default;
    ~Held() = default;

    T* Get() const { return m_Target; }
    T* operator->() const { return m_Target; }
    T& operator*() const { return *m_Target; }
    explicit operator bool() const { return m_Target != nullptr; }

private:
    T* m_Target = nullptr;
    Ref<ComRoot> m_Keeper;
};

template <class T>
class WeakSource;

template <class T>
class Weak {
public:
    Weak() = default;

    Held<T> Lock() const { return IsAlive() ? Held<T>(*m_Anchor->target, *m_Anchor->keeper) : Held<T>(); }
    bool IsAlive() const { return m_Anchor && m_Anchor->target; }
    bool Names(const T* target) const { return IsAlive() && m_Anchor->target == target; }
    // Links to one target stay equal after it has gone.
    bool operator==(const Weak&) const = default;

private:
    friend class WeakSource<T>;
    struct Anchor {
        T* target;
        ComRoot* keeper;
    };
    explicit Weak(std::shared_ptr<Anchor> anchor) : m_Anchor(std::move(anchor)) {}

    std::shared_ptr<Anchor> m_Anchor;
};

// The target's end of its weak links. Revoke it in FinalRelease when the destructor runs code that could lock one.
template <class T>
class WeakSource : Pinned {
public:
    WeakSource(T& target, ComRoot& keeper)
        : m_Link(std::make_shared<typename Weak<T>::Anchor>(typename Weak<T>::Anchor{&target, &keeper})) {}
    ~WeakSource() { Revoke(); }

    const Weak<T>& Link() const { return m_Link; }
    void Revoke() { m_Link.m_Anchor->target = nullptr; }

private:
    Weak<T> m_Link;
};

}  // namespace veyra
