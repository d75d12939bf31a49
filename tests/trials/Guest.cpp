/*
 * Puts a control on a form, fills it with items of many kinds and works the menus it opens. Guest
 * holds the control and its place on the form until Release. MenuUser runs its action from inside
 * a menu's own loop, by a hook on sent messages, while a timer closes a menu that has gone silent.
 * Both callbacks reach it through one thread-local pointer, so a thread can have one MenuUser at a
 * time.
 */
#include "trials/Guest.h"

#include <gtest/gtest.h>

#include "host/WindowlessControl.h"
#include "support/Input.h"
#include "trials/Trial.h"

namespace veyra {
namespace {

constexpr UINT kTickMs = 100;
// A menu is closed on the eleventh silent tick, after about 1.1 seconds.
constexpr int kSilentTicks = 10;

// Hook and timer callbacks carry no pointer of ours, so they find the object here.
thread_local MenuUser* g_MenuUser = nullptr;

// No link that a trial clicks is opened: the program's import of the function leads here.
HINSTANCE WINAPI OpenNothing(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) {
    return nullptr;
}

}  // namespace

#ifdef _WIN64
// Calls to an imported function go through a pointer of this name. Defining it here makes the
// linker use ours.
decltype(&OpenNothing) shellExecuteImport asm("__imp_ShellExecuteW") = OpenNothing;
#else
// In 32-bit code the name carries the stdcall decoration: six arguments of four bytes make 24.
decltype(&OpenNothing) shellExecuteImport asm("__imp__ShellExecuteW@24") = OpenNothing;
#endif

Guest::Guest(Form& form, ControlName name, _VeyraUI* control, const Rect& bounds)
    : m_Form(&form), m_Control(control), m_Extender(form.AddControl(std::move(name), control, bounds)) {}

void Guest::Release() {
    // Leaves the form first, while the control is still held here.
    m_Form->RemoveControl(*m_Extender);
    m_Control = nullptr;
    m_Listener.reset();
}

void Guest::Furnish() const {
    Control().Put("CaptionStyle", csNone).Put("BorderStyle", bsNone).Put("PlusMinusStyle", pmButtonFlat);
    Control().Put("ImageWidth", 8).Put("ImageHeight", 8).Put("EventOnError", true);
    Control().Object("ListImages").Call("Add", {0, L"pic", MakePicture({16, 8})});

    // Holds its own copy of the items object and passes the key a second time as the last
    // argument.
    const auto add = [items = RootItems()](std::string_view key, int kind) { return AddTo(items, key, kind, key); };
    const Item menu = add("menu", ToolMenu);
    AddSubItem(menu, "&Check", MenuCheck).Put("Description", "In the menu").Put("Shortcut", "F5");
    AddSubItem(AddSubItem(menu, "&More", MenuPopup), "Deep").Put("Image", "pic2");
    add("bare", ToolMenu);
    add("node", ListItemDefault).Put("Image", "pic").Put("ToolTipText", "Tip").Put("Description", "A node");
    add("leaf", ListItemFullRow).Put("Indent", 1).Put("Caption", std::string(60, 'W'));
    add("on", OptionDefaultFullRow).Put("Checked", true);
    add("option", OptionDefaultFullRow);
    add("edit", PropertyEdit).Put("Indent", 0);
    const Item combo = add("combo", PropertyCombo).Put("Indent", 0);
    for (const char* entry : {"Red", "Green"}) AddSubItem(combo, entry, ListItemFullRow).Put("Image", 1);
    add("browse", PropertyBrowse).Put("Indent", 0);
    add("hosted", PropertyObject).Put("Indent", 0).Put("Value", "Text1");
    add("status", PanelDescription);
    // Half the height of kBounds, so the items cannot all fit without much room.
    add("tall", MiscLabel).Put("Height", kBounds.Height() / 2);
    add("last", ListItemDefault);
}

Point Guest::PointOn(std::string_view key, Spot spot) const {
    const Item item = Find(key);
    // The spot is the distance from the control's left edge; the height is the item's middle. A
    // top of 20 and a height of 10 give 25.
    return m_Extender->Bounds().TopLeft() + Point{spot, item.Long("Top") + item.Long("Height") / 2};
}

Ref<Form> MakeDropDownForm() {
    return Make<Form>(FormOptions{.client = Rect::At({}, {40, 30}), .window = {WS_POPUP, 0, nullptr, L"VeyraForm"}});
}

MenuUser::MenuUser(std::function<bool()> action)
    : m_Action(std::move(action)),
      m_Hook(SetWindowsHookExW(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId())),
      m_Timer(SetTimer(nullptr, 0, kTickMs, OnTimer)) {
    g_MenuUser = this;
}

MenuUser::~MenuUser() {
    // The timer goes first, because OnTimer reads through the pointer without a check.
    KillTimer(nullptr, m_Timer);
    g_MenuUser = nullptr;
}

// A menu whose owner has been destroyed waits in silence. On a busy machine a menu may also take a few ticks to open,
// so only a long silence ends it.
void CALLBACK MenuUser::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    int& silentTicks = g_MenuUser->m_SilentTicks;
    // Starts again from 0 whenever no menu is open, so silence does not add up across menus.
    silentTicks = IsMenuOpen() ? silentTicks + 1 : 0;
    if (silentTicks > kSilentTicks) EndMenu();
}

// A menu's loop says so whenever it has run out of messages.
LRESULT CALLBACK MenuUser::OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<CWPSTRUCT*>(lParam)->message == WM_ENTERIDLE) {
        g_MenuUser->m_SilentTicks = 0;
        bool goesOn = false;
        // No exception may pass through the system's code that called the hook. If the action
        // throws, goesOn stays false and the menu closes.
        EXPECT_NO_THROW(goesOn = g_MenuUser->m_Action());
        if (!goesOn) EndMenu();
        // An empty message wakes the menu's loop, which then runs dry and reports idle again.
        // Without it the next action would wait for real input.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace veyra
