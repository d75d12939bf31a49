// Calls into an object of which we know only IDispatch.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "runtime/Variant.h"

namespace veyra {

class LateBound {
public:
    // A member by name or by dispatch id.
    struct Member {
        Member(const wchar_t* memberName) : name(memberName) {}
        Member(DISPID memberId) : id(memberId) {}
        const wchar_t* name = nullptr;
        DISPID id = DISPID_UNKNOWN;
    };
    using Arguments = std::initializer_list<Variant>;

    LateBound() = default;
    explicit LateBound(IUnknown* object);
    // Throws when there is no such class.
    static LateBound Create(const wchar_t* progId);

    explicit operator bool() const { return m_Object.Get() != nullptr; }
    IDispatch* Object() const { return m_Object.Get(); }

    // These throw the object's error.
    Variant Get(Member member, Arguments arguments = {}) const;
    void Put(Member member, const Variant& value) const;
    Variant Call(Member member, Arguments arguments = {}) const;

    // These are for members that the object may lack, and for no object at all.
    std::optional<Variant> TryGet(Member member, VARTYPE type, Arguments arguments = {}) const;
    std::optional<int> TryLong(Member member) const;
    std::optional<bool> TryBoolean(Member member) const;
    std::wstring TextOrEmpty(Member member) const;
    LateBound ObjectOrNothing(Member member, Arguments arguments = {}) const;
    // A window or image-list handle, of either width and either sign.
    template <class Handle>
    std::optional<Handle> TryHandle(Member member) const {
        const auto bits = TryGet(member, VT_I8);
        return bits ? std::optional(reinterpret_cast<Handle>(static_cast<INT_PTR>(bits->llVal))) : std::nullopt;
    }
    bool TryPut(Member member, const Variant& value) const;
    bool TryCall(Member member, Arguments arguments = {}) const;

    // The name of the object's class; empty when it does not tell.
    std::wstring TypeName() const;

private:
    struct Outcome;
    Outcome Invoke(Member member, WORD flags, Arguments arguments) const;

    ComPtr<IDispatch> m_Object;
};

}  // namespace veyra
