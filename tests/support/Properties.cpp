/*
 * Reads an object's properties by way of its type information, so that two states of it can be
 * compared as maps of text. ListProperties finds the names, Describe reads a value for each, and
 * DescribeTree repeats that for each item and its subitems. Reading goes through late-bound calls
 * on the live object.
 */
#include "support/Properties.h"

#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

std::string NameOf(ITypeInfo& type, MEMBERID member) {
    Variant name;
    Check(type.GetDocumentation(member, &name.bstrVal, nullptr, nullptr, nullptr));
    // Set only once the call has filled in the string, so the variant is never marked as text
    // without one.
    name.vt = VT_BSTR;
    return Narrow(View(name.bstrVal));
}

}  // namespace

std::vector<Property> ListProperties(IDispatch* object) {
    ComPtr<ITypeInfo> type;
    Check(object->GetTypeInfo(0, 0, &type));
    std::vector<Property> properties;
    FUNCDESC* member = nullptr;
    // Ends when the index passes the last function and GetFuncDesc fails.
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &member)); ++index) {
        const std::string name = NameOf(*type.Get(), member->memid);
        if (member->invkind == INVOKE_PROPERTYGET && name != "Item" &&
            !Client<IDispatch>(object).Get(name).IsObject()) {
            // A setter counts only when its name equals that of the property listed last, so it
            // must follow its getter. A setter without a listed getter is passed over.
            properties.push_back({name});
        } else if (member->invkind == INVOKE_PROPERTYPUT && !properties.empty() && properties.back().name == name) {
            properties.back().writable = true;
        }
        type->ReleaseFuncDesc(member);
    }
    return properties;
}

Description Describe(IDispatch* object, const std::set<std::string>& without) {
    Description description;
    for (const Property& property : ListProperties(object)) {
        if (without.contains(property.name)) continue;
        const Variant value = Client<IDispatch>(object).Get(property.name);
        // A string property, type 8, holding Red becomes "8:Red".
        description[property.name] = std::to_string(value.vt) + ":" + Narrow(value.TextOrEmpty());
    }
    return description;
}

Description DescribeTree(const Items& items) {
    Description tree;
    for (int position = 1; position <= items.Long("Count"); ++position) {
        const auto item = items.Object<_VeyraItem>("Item", {position});
        Description branch = Describe(item.Pointer(), {"Left", "Top", "Width", "Height"});
        // Names from below start with a position, such as "1/Caption", so they cannot collide with
        // the item's own. Recursion ends where Count is 0.
        branch.merge(DescribeTree(item.Object<_VeyraItems>("SubItems")));
        for (const auto& [name, value] : branch) tree[std::to_string(position) + "/" + name] = value;
    }
    return tree;
}

}  // namespace veyra
