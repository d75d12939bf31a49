/*
 * Registers the control's module with regsvr32 and uses it as outside clients do: by its
 * registered class, from another apartment and from scripts that cscript runs. Before each test
 * the fixture unregisters, notes the class keys, registers and keeps the difference. Afterwards it
 * demands that the module is unloaded and that none of those keys survives unregistering. The
 * registry is shared by the whole machine, so two of these tests must not run at once.
 */
#include <gmock/gmock.h>
#include <shlwapi.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "host/Ocx.h"
#include "runtime/ComObject.h"
#include "runtime/LateBound.h"
#include "runtime/Strings.h"
#include "support/Input.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

// The lines that this writes are matched one by one in AScriptBuildsWalksAndSavesAMenu, so the two
// change together. The key "first" is looked up from the root collection though its item lies two
// levels down. The same wrong BorderStyle is set twice: first it raises an error that Err reports,
// then, with EventOnError on, it must not stop the script even though On Error GoTo 0 is in force.
constexpr char kScript[] = R"(
Set ui = CreateObject("OxuVeyraUI.VeyraUI")
Set out = CreateObject("Scripting.FileSystemObject").CreateTextFile("script.log")

Sub Walk(items, path)
    Dim item
    For Each item In items
        out.WriteLine path & item.Caption
        Walk item.SubItems, path & item.Caption & "/"
    Next
End Sub

Set file = ui.VeyraItems.Add(, "file", "File", 107)
file.SubItems.Add , "open", "Open", 200
Set recent = file.SubItems.Add(, , "Recent", 203)
recent.SubItems.Add , "first", "First", 200
ui.VeyraItems.Add , "help", "Help"
Walk ui.VeyraItems, ""

ui.VeyraItems("first").Caption = "Notes"
out.WriteLine ui(2).Key & " " & file.SubItems(2).SubItems(1).Caption & " " & ui.VeyraItems.Exists("none")

file.BackColor = -1
file.ForeColor = &H80000012
margin = 4
ui.InnerSpaceTop = margin
out.WriteLine file.BackColor & " " & Hex(file.ForeColor) & " " & ui.InnerSpaceTop

On Error Resume Next
ui.BorderStyle = 9
out.WriteLine Err.Number
Err.Clear
Set image = ui.ListImages(1)
out.WriteLine Err.Number
On Error GoTo 0
ui.EventOnError = True
ui.BorderStyle = 9

Set copy = CreateObject("OxuVeyraUI.VeyraUI")
out.WriteLine ui.SaveTemplate("script.template") & " " & copy.LoadTemplate("script.template") & " " & copy("first").Caption
out.Close
)";

// The program's exit code.
DWORD Execute(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the parameter by value and its mutable
    // buffer. A failed start gives its error code, which the callers' comparison with 0 catches as
    // well.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    const std::shared_ptr<void> handles[] = {{process.hProcess, CloseHandle}, {process.hThread, CloseHandle}};
    DWORD exitCode = STILL_ACTIVE;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    return exitCode;
}

DWORD Regsvr32(const std::wstring& options = {}) {
    // The switch /s keeps message boxes away, which would wait for a user. The quotes allow for
    // spaces in the path.
    return Execute(L"regsvr32 /s " + options + L" \"" + Ocx::Path() + L'"');
}

// The keys in each place where a COM server registers.
std::set<std::string> RegisteredKeys() {
    std::set<std::string> keys;
    for (const std::wstring parent :
         {L"", L"CLSID", L"Interface", L"TypeLib", L"Wow6432Node\\Interface", L"Wow6432Node\\TypeLib"}) {
        HKEY opened = nullptr;
        // Where a place does not exist, the handle stays null, the first enumeration fails and the
        // place adds no names.
        RegOpenKeyW(HKEY_CLASSES_ROOT, parent.c_str(), &opened);
        const RegistryKey key(opened);
        wchar_t name[MAX_PATH];
        for (DWORD index = 0; RegEnumKeyW(key, index, name, MAX_PATH) == ERROR_SUCCESS; ++index)
            keys.insert(ToAnsi(parent + L'\\' + name));
    }
    return keys;
}

// Reads the key's default value if no name is given. The text "(absent)" tells a value that cannot
// be read from one that was found.
std::wstring ClassValue(REFCLSID id, const wchar_t* subKey, const wchar_t* name = nullptr) {
    wchar_t text[MAX_PATH];
    StringFromGUID2(id, text, MAX_PATH);
    // The buffer holds the class id up to here and is free for the value afterwards.
    const std::wstring key = std::wstring(L"CLSID\\") + text + L'\\' + subKey;
    DWORD size = sizeof text;
    return SHGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, nullptr, text, &size) == ERROR_SUCCESS ? text
                                                                                                    : L"(absent)";
}

class Registration : public testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier run may have left. Such keys would otherwise count as present
        // before and be missing from m_Added.
        ASSERT_EQ(Regsvr32(L"/u"), 0u);
        const auto before = RegisteredKeys();
        ASSERT_EQ(Regsvr32(), 0u);
        std::ranges::set_difference(RegisteredKeys(), before, std::back_inserter(m_Added));
        // An empty difference would let the check in TearDown pass without comparing a single key.
        ASSERT_THAT(m_Added, testing::Contains(testing::StartsWith("Interface")));
    }

    void TearDown() override {
        // COM keeps a server loaded after its last object is gone. A delay of 0 unloads it now
        // instead of after the usual wait.
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(L"VeyraUI.ocx"), nullptr);
        EXPECT_EQ(Regsvr32(L"/u"), 0u);
        std::vector<std::string> left;
        // Both ranges have to be sorted: one is a set, and m_Added was filled in order from
        // another.
        std::ranges::set_intersection(RegisteredKeys(), m_Added, std::back_inserter(left));
        EXPECT_THAT(left, testing::IsEmpty());
    }

private:
    std::vector<std::string> m_Added;
};

TEST_F(Registration, ADesignerFindsTheControlItsPagesAndItsTypes) {
    const LateBound control = LateBound::Create(L"OxuVeyraUI.VeyraUI");
    // A container may ask the registry before it creates the control, or the control itself, so
    // both answers must agree.
    DWORD registered = 0, reported = 0;
    EXPECT_EQ(OleRegGetMiscStatus(CLSID_VeyraUI, DVASPECT_CONTENT, &registered), S_OK);
    EXPECT_EQ(Query<IOleObject>(control.Object())->GetMiscStatus(DVASPECT_CONTENT, &reported), S_OK);
    EXPECT_EQ(registered, 0x28191u);
    EXPECT_EQ(reported, registered);

    EXPECT_EQ(ClassValue(CLSID_VeyraUI, L"Control"), L"");
    EXPECT_EQ(ClassValue(CLSID_VeyraUI, L"ToolboxBitmap32"), Ocx::Path() + L", 30000");
    // The number in the registered text is a resource id, so the bitmap must really be in the
    // module under it.
    EXPECT_TRUE(Bitmap(LoadBitmapW(GetModuleHandleW(L"VeyraUI.ocx"), MAKEINTRESOURCEW(30000))).Get());
    for (const CLSID& id : {CLSID_VeyraUI, CLSID_ppMain, CLSID_ppItemsProperty, CLSID_ppImageList}) {
        EXPECT_EQ(ClassValue(id, L"InprocServer32", L"ThreadingModel"), L"Apartment");
    }
    // LoadRegTypeLib falls back to the neutral language where the requested one is not registered,
    // so clients of different locales must all get the library.
    for (const LCID locale : {0x409, 0x407, 0}) {
        ComPtr<ITypeLib> library;
        EXPECT_EQ(LoadRegTypeLib(LIBID_OxuVeyraUI, 1, 1, locale, library.GetAddressOf()), S_OK) << locale;
    }
}

TEST_F(Registration, AnotherApartmentCallsTheControlEarlyBound) {
    const LateBound control = LateBound::Create(L"OxuVeyraUI.VeyraUI");
    IStream* passage = nullptr;
    // An interface pointer may not be used directly in another apartment, so it travels through a
    // stream as a proxy.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID__VeyraUI, control.Object(), &passage), S_OK);
    // A function of its own, so that a failed ASSERT returns from here alone and the proxies are
    // released before the thread calls CoUninitialize.
    const auto addAndSelect = [passage] {
        ComPtr<_VeyraUI> proxy;
        ComPtr<_VeyraItems> items;
        ComPtr<_VeyraItem> item;
        ASSERT_EQ(CoGetInterfaceAndReleaseStream(passage, IID_PPV_ARGS(&proxy)), S_OK);
        ASSERT_EQ(proxy->get_VeyraItems(&items), S_OK);
        ASSERT_EQ(items->Add(0, nullptr, Variant(L"Remote").bstrVal, ToolDefault, Variant::Missing(), &item), S_OK);
        EXPECT_EQ(proxy->putref_SelectedItem(item.Get()), S_OK);
    };
    std::atomic<bool> done = false;
    const std::jthread caller([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        addAndSelect();
        CoUninitialize();
        done = true;
    });
    // The proxy's calls reach this thread as messages, so it has to pump while it waits. Joining
    // the caller here instead would leave both threads waiting for each other.
    ASSERT_TRUE(WaitUntil([&] { return done.load(); }));
    EXPECT_EQ(control.ObjectOrNothing(L"SelectedItem").TextOrEmpty(L"Caption"), L"Remote");
}

TEST_F(Registration, AScriptBuildsWalksAndSavesAMenu) {
    std::ofstream("script.vbs") << kScript;
    EXPECT_EQ(Execute(L"cscript //nologo script.vbs"), 0u);

    std::vector<std::string> lines;
    std::ifstream log("script.log");
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    // An open stream would keep the file from being removed.
    log.close();
    for (const char* file : {"script.vbs", "script.log", "script.template"}) fs::remove(file);

    // The walk gives the first five lines. Of the numbers, 380 comes from the wrong BorderStyle
    // and 30003 from asking an empty image list for its first image. The last "Notes" is the
    // changed caption, read from a second control that loaded the template.
    EXPECT_THAT(lines, testing::ElementsAre("File", "File/Open", "File/Recent", "File/Recent/First", "Help",
                                            "help Notes False", "-1 80000012 4", "380", "30003", "True True Notes"));
}

// Skips to the opening fence and gathers the lines up to the closing one. Without the file or the
// fence the text stays empty, which the caller's check for SaveTemplate catches.
std::string ReadmeExample() {
    std::ifstream readme(fs::path(BesideProgram(L"README.md")));
    std::string line;
    std::string example;
    while (std::getline(readme, line) && line != "```vbscript") continue;
    while (std::getline(readme, line) && line != "```") example += line + '\n';
    return example;
}

TEST_F(Registration, TheReadmesExampleMakesAMenuBar) {
    const std::string example = ReadmeExample();
    ASSERT_THAT(example, testing::HasSubstr("SaveTemplate \"menu.template\""));
    std::ofstream("menu.vbs") << example;
    EXPECT_EQ(Execute(L"cscript //nologo menu.vbs"), 0u);

    // The script's control ended with its process, so the template file alone carries the menu bar
    // over to this one.
    const LateBound bar = LateBound::Create(L"OxuVeyraUI.VeyraUI");
    EXPECT_TRUE(bar.Call(L"LoadTemplate", {L"menu.template"}).ToBoolean());
    for (const char* file : {"menu.vbs", "menu.template"}) fs::remove(file);
    EXPECT_EQ(bar.TryLong(L"Orientation"), orHorizontal);
    EXPECT_EQ(bar.TryBoolean(L"Enabled"), true);
    EXPECT_EQ(bar.ObjectOrNothing(L"VeyraItems", {L"open"}).TextOrEmpty(L"Shortcut"), L"Ctrl+O");
}

}  // namespace
}  // namespace veyra
