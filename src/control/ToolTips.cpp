#include "control/ToolTips.h"

#include "control/VeyraUI.h"
#include "platform/Environment.h"
#include "platform/Windows.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

constexpr LPARAM kDelayMs = 500;

template <class Character, std::size_t Room>
void CopyCut(const std::basic_string<Character>& text, Character (&buffer)[Room]) {
    buffer[text.copy(buffer, Room - 1)] = 0;
}

}  // namespace

void ToolTips::CreateToolTipWindow() {
    constexpr int kAny = CW_USEDEFAULT;
    m_hToolTip.Reset(UsesUnicodeAPI() ? CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"", TTS_ALWAYSTIP, kAny, kAny,
                                                        kAny, kAny, nullptr, nullptr, ModuleInstance(), nullptr)
                                      : CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", TTS_ALWAYSTIP, kAny, kAny,
                                                        kAny, kAny, nullptr, nullptr, ModuleInstance(), nullptr));
    SendMessageA(m_hToolTip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, kDelayMs);
    SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
}

void ToolTips::UpdateToolTipTool(int id, const Rect& body) {
    const Rect visible = body.Intersect(m_Control.Metrics().ClientRect());
    if (visible.IsEmpty() || !m_Control.Host().IsAttached()) return;
    if (!m_hToolTip) CreateToolTipWindow();
    m_Unused.erase(id);
    const bool isNew = m_Tools.insert(id).second;
    SendTool(isNew ? TTM_ADDTOOLA : TTM_NEWTOOLRECTA, id, visible.Offset(m_Control.Site().Origin()).Extend(1, 1));
}

void ToolTips::RemoveUnusedToolTipTools() {
    for (const int id : std::exchange(m_Unused, {})) {
        m_Tools.erase(id);
        SendTool(TTM_DELTOOLA, id);
    }
}

void ToolTips::SendTool(UINT message, int id, const Rect& rect) const {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;  // The one size that every version of the library takes.
    tool.hwnd = m_Control.Host().GetHostWindow();
    tool.uId = static_cast<UINT_PTR>(id);
    tool.rect = rect;
    tool.hinst = ModuleInstance();
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(m_hToolTip, message, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTips::FollowMouse(const MouseMessage& mouse) const {
    if (!m_hToolTip) return;
    if (mouse.point == MouseMessage::kOutside) {
        SendMessageA(m_hToolTip, TTM_ACTIVATE, FALSE, 0);
        SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
        return;
    }
    // With TTF_SUBCLASS the tooltip would watch the host window itself. But under Wine only one tooltip a window can,
    // and its procedure stays in front of ours for good, so that the host would never get its own back.
    const HWND host = m_Control.Host().GetHostWindow();
    const MSG message{host, mouse.message, 0, PackPoint(mouse.point), GetTickCount(), ToScreen(host, mouse.point)};
    SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void ToolTips::Destroy() {
    m_Tools.clear();
    m_Unused.clear();
    m_hToolTip.Reset();
}

std::optional<LRESULT> ToolTips::AnswerNotifyFormat(HWND from, LPARAM command) const {
    if (m_hToolTip && from == m_hToolTip && command == NF_QUERY && UsesUnicodeAPI()) return NFR_UNICODE;
    return std::nullopt;
}

void ToolTips::AnswerNotification(NMHDR& header) const {
    if (!m_hToolTip || header.hwndFrom != m_hToolTip || !m_Control.Host().IsUnderMouse()) return;
    const auto item = m_Control.ItemAt(static_cast<int>(header.idFrom));
    if (!item || item->ToolTipText().find_first_not_of(L' ') == std::wstring::npos) return;
    // The code, not the system, tells which of the two structures this is.
    if (header.code == TTN_GETDISPINFOW) {
        CopyCut(item->ToolTipText(), reinterpret_cast<NMTTDISPINFOW&>(header).szText);
    } else if (header.code == TTN_GETDISPINFOA) {
        CopyCut(ToAnsi(item->ToolTipText()), reinterpret_cast<NMTTDISPINFOA&>(header).szText);
    }
}

}  // namespace veyra
