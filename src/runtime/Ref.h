// A counted reference to one of our own objects. Other people's interfaces go in a ComPtr.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace veyra {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object) {
        if (m_Object) m_Object->AddRef();
    }
    Ref(const Ref& other) : Ref(other.m_Object) {}
    Ref(Ref&& other) noexcept : m_Object(other.Detach()) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (m_Object) m_Object->Release();
    }

    // The old object goes last, so whatever its end sets off already sees the new one.
    Ref& operator=(Ref other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    static Ref Adopt(T* object) {
        Ref adopted;
        adopted.m_Object = object;
        return adopted;
    }
    [[nodiscard]] T* Detach() { return std::exchange(m_Object, nullptr); }

    T* Get() const { return m_Object; }
    T* operator->() const { return m_Object; }
    T& operator*() const { return *m_Object; }
    explicit operator bool() const { return m_Object != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return m_Object == object; }

private:
    T* m_Object = nullptr;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace veyra
