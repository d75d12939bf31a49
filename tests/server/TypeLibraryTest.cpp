/*
 * Reads the control's own type library through ITypeInfo and compares it with what compiled hosts
 * depend on: the number of members, their dispatch ids, the kinds of types and the types borrowed
 * from stdole. MembersOf and TypeOfProperty go through a type's functions by index, and the tests
 * hold the expected values. A host keeps the ids it was compiled with, so a changed one may make
 * it call the wrong member.
 */
#include "runtime/TypeLibrary.h"

#include <gmock/gmock.h>

#include <map>

#include "runtime/Dispatch.h"
#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

using testing::IsSupersetOf;

struct Members {
    std::map<std::string, DISPID> properties;
    std::map<std::string, DISPID> methods;
};

Members MembersOf(REFIID id) {
    const ComPtr<ITypeInfo> type = TypeInfoOf(id);
    Members members;
    for (UINT index = 0; index < AttributesOf(type)->cFuncs; ++index) {
        const FunctionDescription function = FunctionOf(type, index);
        // Restricted functions are not meant for clients, so they stay out of the counts.
        if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) continue;
        // The getter and the setters of a property share a name and an id, so they fall into one
        // entry and count once.
        auto& names = function->invkind == INVOKE_FUNC ? members.methods : members.properties;
        names[ToAnsi(NameOf(type, function->memid))] = function->memid;
    }
    return members;
}

TEST(TypeLibrary, KeepsTheMembersThatHostsWereCompiledAgainst) {
    // Each row gives an interface, its number of properties and of methods, and some ids of either
    // sort. Id 0 marks the default member, which is why a script may write ui(2) for an item.
    const struct {
        const IID& id;
        size_t properties;
        size_t methods;
        std::map<std::string, DISPID> samples;
    } interfaces[] = {
        {IID__VeyraUI, 40, 5, {{"VeyraItems", 0}, {"Font", -512}, {"AboutBox", -552}, {"TabPos", 0x6803007B}}},
        {IID__VeyraItem, 50, 3, {{"HotBackColor", 0x4003005C}, {"UnderLine", 0x6803002A}, {"PopupMenu", 0x6003004C}}},
        {IID__VeyraItems, 2, 6, {{"Item", 0}, {"NewEnum", -4}, {"Add", 0x60030004}, {"Sort", 0x60030025}}},
        {IID__ListImages, 4, 5, {{"Item", 0}, {"NewEnum", -4}, {"Add", 0x60030005}, {"Exists", 0x6003000C}}},
        {IID__ListImage, 4, 0, {{"Tag", 0x40030000}, {"Picture", 0x68030003}}},
        {DIID___VeyraUI, 0, 26, {{"Browse", 1}, {"Click", -600}, {"AfterDropDown", 17}, {"Error", -608}}},
    };
    for (const auto& expected : interfaces) {
        SCOPED_TRACE(ToAnsi(NameOf(TypeInfoOf(expected.id))));
        Members members = MembersOf(expected.id);
        EXPECT_EQ(members.properties.size(), expected.properties);
        EXPECT_EQ(members.methods.size(), expected.methods);
        // The samples mix properties and methods, so both go into one map. This comes after the
        // counts because merge moves the entries out of methods.
        members.properties.merge(members.methods);
        EXPECT_THAT(members.properties, IsSupersetOf(expected.samples));
    }
}

TEST(TypeLibrary, HoldsOnlyItsOwnTypesAndNoCreatableClass) {
    std::map<TYPEKIND, int> kinds;
    for (const ComPtr<ITypeInfo>& type : TypeLibrary::Own().Types()) {
        SCOPED_TRACE(ToAnsi(NameOf(type)));
        const TypeAttributes attributes = AttributesOf(type);
        ++kinds[attributes->typekind];
        EXPECT_NE(attributes->guid, GUID_NULL);
        EXPECT_FALSE(attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
        // Compares two truths, so it fails both when the control's class lacks the flag and when
        // another type has it.
        EXPECT_EQ((attributes->wTypeFlags & TYPEFLAG_FCONTROL) != 0, attributes->guid == CLSID_VeyraUI);
    }
    // Font, picture and colour types would show up here if they were copied instead of imported.
    EXPECT_EQ(kinds,
              (std::map<TYPEKIND, int>{{TKIND_ENUM, 11}, {TKIND_DISPATCH, 9}, {TKIND_COCLASS, 8}, {TKIND_ALIAS, 4}}));
}

// The name of the type that a property gives, with that of its library.
std::wstring TypeOfProperty(REFIID id, const std::wstring& name) {
    // The name has to be one of the type's members, as the search below goes on until it is found.
    const ComPtr<ITypeInfo> owner = TypeInfoOf(id);
    UINT index = 0;
    while (NameOf(owner, FunctionOf(owner, index)->memid) != name) ++index;
    // The first function of that name must be the getter, since elemdescFunc describes what a
    // function returns and only a getter returns the property's type.
    const FunctionDescription getter = FunctionOf(owner, index);
    const TYPEDESC& given = getter->elemdescFunc.tdesc;
    // Font is given as a pointer to a named type, so one level comes off. BackColor is the named
    // type itself.
    const TYPEDESC& named = given.vt == VT_PTR ? *given.lptdesc : given;
    if (named.vt != VT_USERDEFINED) return L"a built-in type";

    ComPtr<ITypeInfo> type;
    ComPtr<ITypeLib> library;
    BSTR libraryName = nullptr;
    Check(owner->GetRefTypeInfo(named.hreftype, type.GetAddressOf()));
    Check(type->GetContainingTypeLib(library.GetAddressOf(), &index));
    Check(library->GetDocumentation(MEMBERID_NIL, &libraryName, nullptr, nullptr, nullptr));
    return std::wstring(View(Bstr(libraryName))) + L'.' + NameOf(type);
}

TEST(TypeLibrary, UsesTheStandardTypesByWhichADesignerPicksItsEditors) {
    EXPECT_EQ(TypeOfProperty(IID__VeyraUI, L"BackColor"), L"stdole.OLE_COLOR");
    EXPECT_EQ(TypeOfProperty(IID__VeyraUI, L"Font"), L"stdole.IFontDisp");
    EXPECT_EQ(TypeOfProperty(IID__ListImage, L"Picture"), L"stdole.IPictureDisp");
}

}  // namespace
}  // namespace veyra
