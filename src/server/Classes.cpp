/*
 * Holds the one table of classes that can be created by CLSID, which both the class factory and
 * the registration walk.
 */
#include "server/Classes.h"

#include "control/VeyraUI.h"
#include "pages/PropertyPage.h"

namespace veyra {
namespace {

template <class Object>
HRESULT Create(REFIID iid, void** result) {
    // The temporary reference ends with the statement, so the object lives on only through the
    // interface that QueryInterface gave out.
    return Make<Object>()->QueryInterface(iid, result);
}

constexpr CreatableClass kClasses[] = {
    {CLSID_VeyraUI, L"Corvanthel VeyraUI Control", Create<VeyraUI>},
    {CLSID_ppMain, L"OxuVeyraUI.ppMain", Create<ppMain>},
    {CLSID_ppItemsProperty, L"OxuVeyraUI.ppItemsProperty", Create<ppItemsProperty>},
    {CLSID_ppImageList, L"OxuVeyraUI.ppImageList", Create<ppImageList>},
};

}  // namespace

std::span<const CreatableClass> CreatableClasses() {
    return kClasses;
}

}  // namespace veyra
