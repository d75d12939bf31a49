/*
 * Raises the control's events at the host's sinks. The typed methods pack their arguments into
 * VARIANTs, and Fire sends them while an EventFilterScope is open. Fire returns only after the
 * sinks have been called, so an argument passed by reference can be read back at once; cancel
 * flags, replaced items and edit options all return that way. The filter scopes of all threads
 * share one count and one saved filter under a lock.
 */
#include "control/ControlEvents.h"

#include <array>

namespace veyra {
namespace {

// The filter is the process's, and the scopes of two threads need not nest: whichever ends last restores the host's.
SRWLOCK filterLock = SRWLOCK_INIT;
// Counts the open scopes of all threads. Like hostsFilter, it is touched only under filterLock.
int filterScopes = 0;
LPTOP_LEVEL_EXCEPTION_FILTER hostsFilter = nullptr;

// The VARIANT holds just the address, so the variable must outlive the call, and the type must
// match it: VT_I4 for a LONG, VT_I2 for a short.
template <class T>
VARIANT ByRef(VARTYPE type, T& variable) {
    VARIANT argument{};
    argument.vt = type | VT_BYREF;
    argument.byref = &variable;
    return argument;
}

// An object passed by reference: the handler may release it and leave another in its place.
class ObjectArgument : Pinned {
public:
    explicit ObjectArgument(VeyraItem* item) : m_Item(item), m_Slot(item ? item->DefaultInterface() : nullptr) {}

    operator VARIANT() const { return ByRef(VT_DISPATCH, m_Slot.pdispVal); }
    IDispatch* Object() const { return m_Slot.pdispVal; }

private:
    // Keeps the item alive for the whole event, even if the handler releases the reference in the
    // slot.
    Ref<VeyraItem> m_Item;
    mutable Variant m_Slot;
};

class FlagArgument {
public:
    operator VARIANT() const { return ByRef(VT_BOOL, m_Slot); }
    // A handler may write 1 instead of VARIANT_TRUE, which is -1; anything but zero counts as set.
    bool IsSet() const { return m_Slot != VARIANT_FALSE; }

private:
    mutable VARIANT_BOOL m_Slot = VARIANT_FALSE;
};

}  // namespace

LONG WINAPI EventExceptionFilter(EXCEPTION_POINTERS*) {
    // Whichever record of the chain came first, the answer is the same.
    return EXCEPTION_EXECUTE_HANDLER;
}

EventFilterScope::EventFilterScope() {
    const ExclusiveLock lock(filterLock);
    m_Previous = SetUnhandledExceptionFilter(EventExceptionFilter);
    // Say scope A finds the host's filter H, and B opens on another thread. H moves to
    // hostsFilter, and both scopes remember EventExceptionFilter. If A ends first, it puts that
    // back and B stays covered; B then brings the count to 0 and restores H.
    if (filterScopes++ == 0) hostsFilter = std::exchange(m_Previous, EventExceptionFilter);
}

EventFilterScope::~EventFilterScope() {
    const ExclusiveLock lock(filterLock);
    SetUnhandledExceptionFilter(--filterScopes == 0 ? hostsFilter : m_Previous);
}

template <class... Arguments>
void ControlEvents::Fire(EventId event, const Arguments&... arguments) {
    // These are plain copies that own nothing. The arguments, temporaries included, live until the
    // caller's statement ends, and so outlast the sinks' use of them.
    std::array<VARIANT, sizeof...(Arguments)> list{static_cast<VARIANT>(arguments)...};
    const EventFilterScope filter;
    m_Sinks.Raise(static_cast<DISPID>(event), list);
}

void ControlEvents::Raise(EventId event) {
    Fire(event);
}

void ControlEvents::Raise(EventId event, VeyraItem& item) {
    Fire(event, ObjectArgument(&item));
}

Ref<VeyraItem> ControlEvents::Ask(EventId event, VeyraItem& item) {
    const ObjectArgument subject(&item);
    const FlagArgument cancel;
    Fire(event, subject, cancel);
    // A handler refuses either by setting Cancel or by setting the item to Nothing.
    if (cancel.IsSet() || !subject.Object()) return nullptr;
    // A host in another apartment hands back a proxy of the same item.
    const Ref<VeyraItem> answered = ImplementationOf<VeyraItem>(subject.Object());
    // An object that isn't recognised as one of our items leaves the original in force.
    return answered ? answered : Ref(&item);
}

void ControlEvents::RaiseChange(VeyraItem& item, std::wstring_view propertyName) {
    Fire(EventId::Change, ObjectArgument(&item), Variant(propertyName));
}

void ControlEvents::RaiseMouse(EventId event, short button, short shift, EventPoint point) {
    Fire(event, Variant(button), Variant(shift), Variant(point.x), Variant(point.y));
}

void ControlEvents::RaiseKey(EventId event, short& keyCode, short shift) {
    // The handler writes straight into the caller's key code.
    Fire(event, ByRef(VT_I2, keyCode), Variant(shift));
}

void ControlEvents::RaiseKeyPress(short& keyAscii) {
    Fire(EventId::KeyPress, ByRef(VT_I2, keyAscii));
}

void ControlEvents::RaiseError(int number, std::wstring_view description) {
    Fire(EventId::Error, Variant(number), Variant(L"VeyraUI"), Variant(description));
}

EditOptions ControlEvents::RaiseBeforeEdit(VeyraItem& item) {
    EditOptions options;
    const FlagArgument locked;
    Fire(EventId::BeforeEdit, ObjectArgument(&item), ByRef(VT_I4, options.selStart), ByRef(VT_I4, options.selLength),
         ByRef(VT_I4, options.maxLength), locked);
    options.locked = locked.IsSet();
    return options;
}

LateBound ControlEvents::RaiseCustomDropDown(VeyraItem& item) {
    // The slot starts as Nothing, and whatever the handler puts there is the answer.
    const ObjectArgument dropDown(nullptr);
    Fire(EventId::CustomDropDown, ObjectArgument(&item), dropDown);
    return LateBound(dropDown.Object());
}

bool ControlEvents::RaiseAfterEdit(VeyraItem& item) {
    const FlagArgument cancel;
    Fire(EventId::AfterEdit, ObjectArgument(&item), cancel);
    return cancel.IsSet();
}

bool ControlEvents::RaiseBeforeContextMenu(VeyraItem* item, EventPoint point) {
    const FlagArgument cancel;
    Fire(EventId::BeforeContextMenu, ObjectArgument(item), Variant(point.x), Variant(point.y), cancel);
    return cancel.IsSet();
}

}  // namespace veyra
