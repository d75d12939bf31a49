// The control's events. Each runs the host's handler, which may do anything, before it returns.
#pragma once

#include <initializer_list>
#include <string_view>

#include "items/VeyraItem.h"
#include "runtime/EventSource.h"
#include "runtime/LateBound.h"

namespace veyra {

enum class EventId : DISPID {
    Browse = 1,
    Change = 2,
    DropDown = 3,
    MouseOver = 4,
    MouseOut = 5,
    BeforeCollapse = 6,
    BeforeExpand = 7,
    BeforeDropDown = 8,
    Collapse = 9,
    Expand = 10,
    Scroll = 11,
    Paint = 12,
    BeforeContextMenu = 13,
    BeforeEdit = 14,
    AfterEdit = 15,
    CustomDropDown = 16,
    AfterDropDown = 17,
    Click = DISPID_CLICK,
    DblClick = DISPID_DBLCLICK,
    KeyDown = DISPID_KEYDOWN,
    KeyPress = DISPID_KEYPRESS,
    KeyUp = DISPID_KEYUP,
    MouseDown = DISPID_MOUSEDOWN,
    MouseMove = DISPID_MOUSEMOVE,
    MouseUp = DISPID_MOUSEUP,
    Error = DISPID_ERROREVENT,
};

// A point in the container's position unit.
struct EventPoint {
    float x = 0;
    float y = 0;
};

// What the host answers to BeforeEdit.
struct EditOptions {
    LONG selStart = 0;
    LONG selLength = 0;
    LONG maxLength = 0;
    bool locked = false;
};

LONG WINAPI EventExceptionFilter(EXCEPTION_POINTERS* exception);

// Keeps EventExceptionFilter in force for a scope.
class EventFilterScope : Pinned {
public:
    EventFilterScope();
    ~EventFilterScope();

private:
    LPTOP_LEVEL_EXCEPTION_FILTER m_Previous;
};

class ControlEvents {
public:
    explicit ControlEvents(EventSource& sinks) : m_Sinks(sinks) {}

    void Raise(EventId event);
    void Raise(EventId event, VeyraItem& item);
    // For an event with Item and Cancel: the item to go on with, which the host may have replaced, or none.
    [[nodiscard]] Ref<VeyraItem> Ask(EventId event, VeyraItem& item);

    void RaiseChange(VeyraItem& item, std::wstring_view propertyName);
    void RaiseMouse(EventId event, short button, short shift, EventPoint point);
    void RaiseKey(EventId event, short& keyCode, short shift);
    void RaiseKeyPress(short& keyAscii);
    void RaiseError(int number, std::wstring_view description);
    EditOptions RaiseBeforeEdit(VeyraItem& item);
    LateBound RaiseCustomDropDown(VeyraItem& item);
    // These two are true when the host cancels.
    bool RaiseAfterEdit(VeyraItem& item);
    bool RaiseBeforeContextMenu(VeyraItem* item, EventPoint point);

private:
    template <class... Arguments>
    void Fire(EventId event, const Arguments&... arguments);

    EventSource& m_Sinks;
};

}  // namespace veyra
