/*
 * Writes and removes the entries under HKEY_CLASSES_ROOT by which COM finds this DLL: the type
 * library, the creatable classes, and the extra keys and ProgID of the control. Registration does
 * the library first and then walks the table of classes. Check throws at the first failure, which
 * ends the work and leaves what was already written. Removal deletes whole class keys, so it needs
 * no list of the values beneath them.
 */
#include "server/Registration.h"

#include <comcat.h>
#include <shlwapi.h>

#include <string>

#include "runtime/Error.h"
#include "runtime/Handles.h"
#include "runtime/Module.h"
#include "runtime/TypeLibrary.h"
#include "runtime/UserControl.h"
#include "server/Classes.h"

namespace veyra {
namespace {

const std::wstring kProgId = L"OxuVeyraUI.VeyraUI";
constexpr auto kPlatformKey = sizeof(void*) == 8 ? L"\\win64" : L"\\win32";
constexpr const CATID* kCategories[] = {&CATID_Control, &CATID_Programmable, &CATID_PersistsToPropertyBag,
                                        &CATID_PersistsToStreamInit};

std::wstring Text(REFGUID id) {
    // The size of the literal includes its terminator: 38 characters and one more make 39, just
    // what StringFromGUID2 needs.
    wchar_t text[std::size(L"{00000000-0000-0000-0000-000000000000}")];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

std::wstring ClassKey(REFCLSID id) {
    return L"CLSID\\" + Text(id);
}

// Without a value name this sets the key's default value. Without a text it sets an empty one,
// which is how marker keys such as Control come into being.
void Write(const std::wstring& key, const std::wstring& text = {}, const wchar_t* valueName = nullptr) {
    // The registry wants bytes, terminator included: "0" gives (1 + 1) * 2 = 4.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = SHSetValueW(HKEY_CLASSES_ROOT, key.c_str(), valueName, REG_SZ, text.c_str(), bytes);
    Check(HRESULT_FROM_WIN32(status));
}

// Takes the subkeys along. A key that is not there counts as deleted, so unregistering twice is no
// failure.
void Delete(const std::wstring& key) {
    const LSTATUS status = SHDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND) Check(HRESULT_FROM_WIN32(status));
}

std::wstring VersionOf(const TLIBATTR& library) {
    return std::to_wstring(library.wMajorVerNum) + L'.' + std::to_wstring(library.wMinorVerNum);
}

// The system registers the library under its own locale, but COM seeks it under the neutral one to marshal a call.
std::wstring NeutralLocaleKey(const TLIBATTR& library) {
    return L"TypeLib\\" + Text(library.guid) + L'\\' + VersionOf(library) + L"\\0";
}

void RegisterLibrary() {
    std::wstring path = ModulePath();
    std::wstring helpFolder = path.substr(0, path.rfind(L'\\'));
    Check(RegisterTypeLib(TypeLibrary::Own().Get(), path.data(), helpFolder.data()));
    Write(NeutralLocaleKey(*TypeLibrary::Own().Attributes()) + kPlatformKey, path);
}

void UnregisterLibrary() {
    const TLIBATTR library = *TypeLibrary::Own().Attributes();
    Delete(NeutralLocaleKey(library) + kPlatformKey);
    // The build for the other platform may still be registered there.
    SHDeleteEmptyKeyW(HKEY_CLASSES_ROOT, NeutralLocaleKey(library).c_str());

    BSTR path = nullptr;
    // Asks first whether the library is registered at all, because removing an absent one would
    // fail. The path serves for nothing else.
    if (FAILED(QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, &path)))
        return;
    const Bstr owned(path);
    Check(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind));
}

void RegisterCreatable(const CreatableClass& entry) {
    const std::wstring key = ClassKey(entry.id);
    Write(key, entry.name);
    Write(key + L"\\InprocServer32", ModulePath());
    // A named value of the InprocServer32 key, not a subkey. It makes COM create the objects in a
    // single-threaded apartment.
    Write(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
}

void RegisterControl(const CreatableClass& control) {
    const std::wstring key = ClassKey(control.id);
    const TLIBATTR library = *TypeLibrary::Own().Attributes();
    Write(key + L"\\Control");
    Write(key + L"\\Programmable");
    // The status for aspects without an entry of their own. The subkey for DVASPECT_CONTENT,
    // "MiscStatus\1", overrides it.
    Write(key + L"\\MiscStatus", L"0");
    Write(key + L"\\MiscStatus\\" + std::to_wstring(DVASPECT_CONTENT), std::to_wstring(kControlMiscStatus));
    Write(key + L"\\ToolboxBitmap32", ModulePath() + L", " + std::to_wstring(kToolboxBitmap));
    Write(key + L"\\TypeLib", Text(library.guid));
    Write(key + L"\\Version", VersionOf(library));
    for (const CATID* category : kCategories) Write(key + L"\\Implemented Categories\\" + Text(*category));

    Write(key + L"\\ProgID", kProgId);
    // The ProgID and the CLSID name each other, so that either can be looked up from the other.
    Write(kProgId, control.name);
    Write(kProgId + L"\\CLSID", Text(control.id));
}

}  // namespace

void RegisterServer() {
    RegisterLibrary();
    for (const CreatableClass& entry : CreatableClasses()) {
        RegisterCreatable(entry);
        // The property pages are created by CLSID alone and need none of the control's keys.
        if (entry.id == CLSID_VeyraUI) RegisterControl(entry);
    }
}

void UnregisterServer() {
    // The ProgID lies outside the CLSID keys, so deleting those would leave it behind.
    Delete(kProgId);
    for (const CreatableClass& entry : CreatableClasses()) Delete(ClassKey(entry.id));
    UnregisterLibrary();
}

}  // namespace veyra
