#include "platform/HostWindowProc.h"

#include "platform/Addressable.h"
#include "platform/ModuleState.h"
#include "platform/Windows.h"
#include "runtime/Screen.h"

namespace veyra {
namespace {

// No answer lets the message go on to the host.
using Answer = std::optional<LRESULT>;
constexpr std::nullopt_t kPassOn = std::nullopt;

constexpr UINT kFocusSyncDelay = 1;

Answer ConsumedIf(bool consumed) {
    return consumed ? Answer(0) : kPassOn;
}

// One message on its way through the families; each passes on what is not its own.
class HostMessage : WindowMessage {
public:
    HostMessage(ModuleState& state, const WindowMessage& message)
        : WindowMessage(message), m_State(state), m_Hosts(state.Hosts()) {}

    Answer Sort() const {
        for (const auto family :
             {&HostMessage::OnMouse, &HostMessage::OnMenu, &HostMessage::OnWindow, &HostMessage::OnRegistered}) {
            if (const Answer answer = (this->*family)()) return answer;
        }
        return kPassOn;
    }

    // After the host has chosen its pointer, so that ours shows in any container.
    Answer OverridePointer() const {
        const bool overClientArea = reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT;
        if (id != WM_SETCURSOR || !overClientArea || !ScreenPointer()) return kPassOn;
        if (!AnyControlUnderCursor(&AttachedControl::PtInClientRect)) return kPassOn;
        SetCursor(ScreenPointer());
        return TRUE;
    }

private:
    Answer OnMouse() const {
        if ((id >= WM_MOUSEMOVE && id <= WM_MBUTTONDBLCLK) || id == WM_MOUSEHOVER) {
            m_State.Hover().MouseInClientArea(window, id);
            return ConsumedIf(Route(UnpackPoint(lParam)));
        }
        if (id >= WM_NCLBUTTONDOWN && id <= WM_NCMBUTTONDBLCLK) {
            if (const auto control = m_State.GetDropDownControl()) control->CloseDropDown();
            return kPassOn;
        }
        switch (id) {
            case WM_MOUSEWHEEL: return ConsumedIf(TurnWheel());
            case WM_NCHITTEST: return HostHitTest();
            case WM_SETCURSOR: m_State.Mouse().CheckHotControlLeft(window); break;
            case WM_NCMOUSEMOVE:
                m_State.Hover().MouseOnFrame(window);
                Route(MouseMessage::kOutside);
                break;
            case WM_MOUSELEAVE:
                m_State.Hover().Forget(window);
                Route(MouseMessage::kOutside);
                break;
        }
        return kPassOn;
    }

    Answer OnMenu() const {
        PopupMenu& menus = m_State.Menus();
        switch (id) {
            case WM_ENTERMENULOOP: m_Hosts.SetInMenuLoop(window, true); break;
            case WM_EXITMENULOOP: m_Hosts.SetInMenuLoop(window, false); break;
            case WM_ENTERIDLE:
                if (m_State.GetMenuOwnerControl()) m_State.Mouse().TrackMenuIdleMouse(window);
                break;
            case WM_MENUSELECT:
                if (const auto owner = m_State.GetMenuOwnerControl()) {
                    owner->MenuEntryHighlighted(menus.FindHighlightedMenuItem(As<HMENU>()).entry.Get());
                }
                break;
            case WM_MENUCHAR: return menus.AnswerMenuChar(As<HMENU>(), LOWORD(wParam));
            case WM_MEASUREITEM: return ConsumedIf(lParam != 0 && menus.MeasureMenuItem(*As<MEASUREITEMSTRUCT*>()));
            case WM_DRAWITEM: return ConsumedIf(lParam != 0 && menus.DrawMenuItem(*As<DRAWITEMSTRUCT*>()));
        }
        return kPassOn;
    }

    Answer OnWindow() const {
        switch (id) {
            case WM_COMMAND:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORSTATIC:
                if (const Answer answer = ForwardChildNotification()) return answer;
                TrackFocus();
                break;
            case WM_SETTINGCHANGE: ReadWheelScrollLines(); return BroadcastHostMessage();
            case WM_ACTIVATE:
            case WM_NCACTIVATE:
            case WM_SYSCOLORCHANGE:
            case WM_NOTIFY:
            case WM_NOTIFYFORMAT: return BroadcastHostMessage();
            case WM_TIMECHANGE:
                m_Hosts.NotifyHostControls(window, PanelFeature::Time);
                m_Hosts.NotifyHostControls(window, PanelFeature::Date);
                break;
            case WM_DESTROY: m_State.Hover().Forget(window); break;
            case WM_NCDESTROY:
                m_Hosts.ForEachControl(window, [](AttachedControl& control) { control.HostDestroyed(); });
                break;
        }
        return kPassOn;
    }

    Answer OnRegistered() const {
        const RegisteredMessages& messages = Messages();
        if (id == WM_NULL) return kPassOn;  // The id of a message that could not be registered.
        if (id == messages.veyraUI) return AskObject(Addressable::Kind::Control);
        if (id == messages.veyraItem) return AskObject(Addressable::Kind::Item);
        const bool forList = id == messages.doKeyPressed || id == messages.doMouseWheel || id == messages.hideCombo;
        return forList ? BroadcastHostMessage() : kPassOn;
    }

    bool Route(Point point) const { return m_State.Mouse().RouteMouseMessage(window, id, point); }

    bool TurnWheel() const {
        const auto control = m_State.GetFocusControl();
        return control && control->HandleMouseMessage({.message = id, .point = UnpackPoint(lParam), .wheel = wParam});
    }

    Answer HostHitTest() const {
        return AnyControlUnderCursor(&AttachedControl::HitTestSizeGrip) ? Answer(HTBOTTOMRIGHT) : kPassOn;
    }

    bool AnyControlUnderCursor(bool (AttachedControl::*hits)(Point) const) const {
        const Point cursor = ToClient(window, CursorPosition());
        return m_Hosts.AnyControl(window, [&](AttachedControl& control) { return (control.*hits)(cursor); });
    }

    Answer ForwardChildNotification() const {
        Answer answer;
        m_Hosts.AnyControl(window, [&](AttachedControl& control) {
            if (lParam == 0 || control.GetEditWindow() != As<HWND>()) return false;
            answer = control.HandleEditNotification(id, wParam);
            return true;
        });
        return answer;
    }

    // A child window tells its parent something whenever it gets the focus; nothing else says that the focus moved.
    void TrackFocus() const {
        if (m_State.NoteFocusWindow(GetFocus()) && m_State.FocusLink().IsAlive()) {
            m_State.Timers().Start(SlotTimerId::stFocusSync, kFocusSyncDelay, m_State.FocusLink());
        }
    }

    Answer BroadcastHostMessage() const {
        Answer answer;
        const auto takes = [&](AttachedControl& control) {
            answer = control.HandleHostMessage(id, wParam, lParam);
            return answer.has_value();
        };
        m_Hosts.AnyControl(window, takes, HostWindows::Order::LastToFirst);
        return answer;
    }

    Answer AskObject(Addressable::Kind kind) const {
        const Answer answer = Addressable::Ask(kind, lParam, wParam);
        return answer ? answer : ConsumedIf(lParam > 0);
    }

    template <class Pointer>
    Pointer As() const {
        return reinterpret_cast<Pointer>(lParam);
    }

    ModuleState& m_State;
    HostWindows& m_Hosts;
};

class HostWindowProc final : public WindowProcedure {
public:
    LRESULT Handle(const WindowMessage& message, const PreviousProcedure& previous) override {
        // A handler may release the last control.
        const auto state = ModuleState::Current();
        const HostMessage hostMessage(*state, message);

        Answer answer;
        Guarded([&] { answer = hostMessage.Sort(); });
        if (answer) return *answer;

        const LRESULT result = previous(message);
        Guarded([&] { answer = hostMessage.OverridePointer(); });
        return answer.value_or(result);
    }
};

}  // namespace

std::shared_ptr<WindowProcedure> MakeHostWindowProc() {
    return std::make_shared<HostWindowProc>();
}

}  // namespace veyra
