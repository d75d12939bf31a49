// An automation object in the hands of a test: late-bound by name, early-bound through ->.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ComObject.h"
#include "runtime/LateBound.h"
#include "support/Observe.h"

namespace veyra {

// Holds a reference to an object by one interface and offers two ways to use it. Get, Call and Put
// find a member by its name in UTF-8 and throw on failure, while -> calls the interface directly
// and leaves its HRESULT to the caller.
template <class Interface>
class Client {
public:
    Client() = default;
    explicit Client(IUnknown* object) : m_Object(Query<Interface>(object)) {}
    explicit Client(const LateBound& object) : Client(object.Object()) {}

    Interface* operator->() const { return m_Object.Get(); }
    Interface* Pointer() const { return m_Object.Get(); }
    explicit operator bool() const { return Pointer() != nullptr; }
    // Lets a client be an argument or a value of such calls, which take an object as IDispatch.
    operator Variant() const { return static_cast<IDispatch*>(Pointer()); }
    // Compares identity: two items with the same caption are still different.
    bool operator==(const Client& other) const { return Pointer() == other.Pointer(); }

    // These throw the object's error.
    Variant Get(std::string_view member, LateBound::Arguments arguments = {}) const {
        return LateBound(Pointer()).Get(Wide(member).c_str(), arguments);
    }
    Variant Call(std::string_view member, LateBound::Arguments arguments = {}) const {
        return LateBound(Pointer()).Call(Wide(member).c_str(), arguments);
    }
    // Gives the object back, for the next Put.
    Client Put(std::string_view member, const Variant& value) const {
        LateBound(Pointer()).Put(Wide(member).c_str(), value);
        return *this;
    }
    // Chosen for literals and strings, which are widened first. Numbers, flags and clients go to
    // the Put above.
    template <std::convertible_to<std::string_view> Utf8>
    Client Put(std::string_view member, const Utf8& text) const {
        return Put(member, Variant(Wide(text)));
    }

    std::string Text(std::string_view member) const { return Narrow(Get(member).ToText()); }
    int Long(std::string_view member) const { return Get(member).ToLong(); }
    bool Flag(std::string_view member) const { return Get(member).ToBoolean(); }
    // IDispatch is enough for access by name. Give an interface to use -> on the result.
    template <class Other = IDispatch>
    Client<Other> Object(std::string_view member, LateBound::Arguments arguments = {}) const {
        return Client<Other>(Get(member, arguments).Object());
    }

private:
    ComPtr<Interface> m_Object;
};

using Item = Client<_VeyraItem>;
using Items = Client<_VeyraItems>;

// Adds at the end.
Item AddTo(const Items& items, std::string_view caption, int kind = ListItemDefault, std::string_view key = {});
// The default kind differs from that of AddTo, although this ends in the same call.
Item AddSubItem(const Item& parent, std::string_view caption, int kind = MenuDefault, std::string_view key = {});
// Goes through one level only and leaves out sub-items.
std::vector<std::string> Captions(const Items& items);

}  // namespace veyra
