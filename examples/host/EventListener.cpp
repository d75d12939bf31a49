#include "host/EventListener.h"

#include <algorithm>
#include <utility>

#include "runtime/ComObject.h"
#include "runtime/Error.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

ComPtr<IProvideClassInfo2> ClassInfoOf(IUnknown* control) {
    auto provider = Query<IProvideClassInfo2>(control);
    if (!provider) Check(E_NOINTERFACE);
    return provider;
}

IID EventsIdOf(IUnknown* control) {
    IID id{};
    Check(ClassInfoOf(control)->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &id));
    return id;
}

ComPtr<ITypeInfo> TypeInLibraryOf(IUnknown* control, REFIID id) {
    ComPtr<ITypeInfo> controlClass;
    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> type;
    UINT index = 0;
    Check(ClassInfoOf(control)->GetClassInfo(controlClass.GetAddressOf()));
    Check(controlClass->GetContainingTypeLib(library.GetAddressOf(), &index));
    Check(library->GetTypeInfoOfGuid(id, type.GetAddressOf()));
    return type;
}

// With the blank that sets it off.
std::wstring Word(const VARIANT& argument) {
    const Variant value(argument);
    if (!value.IsObject()) return L" " + value.TextOrEmpty();
    return L" " + (value.Object() ? LateBound(value.Object()).TextOrEmpty(L"Caption") : L"Nothing");
}

}  // namespace

Event::Event(ITypeInfo& events, DISPID id, std::span<const VARIANT> arguments) : m_Arguments(arguments) {
    std::vector<BSTR> names(arguments.size() + 1);
    UINT count = 0;
    Check(events.GetNames(id, names.data(), static_cast<UINT>(names.size()), &count));
    for (BSTR name : names) m_Names.emplace_back(View(Bstr(name)));
}

// A type library keeps one spelling for all names that differ only in case.
const VARIANT& Event::Find(std::wstring_view argument) const {
    const auto found = std::ranges::find(m_Names.begin() + 1, m_Names.end(), UpperCase(argument), UpperCase);
    if (found == m_Names.end()) throw AutomationError(kErrNoSuchMember);
    return m_Arguments[found - m_Names.begin() - 1];
}

void Event::Set(std::wstring_view argument, const Variant& value) const {
    const VARIANT& target = Find(argument);
    Variant converted = value.To(target.vt & ~VT_BYREF);
    switch (target.vt) {
        case VT_BYREF | VT_BOOL: *target.pboolVal = converted.boolVal; break;
        case VT_BYREF | VT_I2: *target.piVal = converted.iVal; break;
        case VT_BYREF | VT_I4: *target.plVal = converted.lVal; break;
        case VT_BYREF | VT_DISPATCH: std::swap(*target.ppdispVal, converted.pdispVal); break;
        default: throw AutomationError(kErrInvalidCall);
    }
}

std::wstring Event::Text() const {
    std::wstring text = Name();
    for (const VARIANT& argument : m_Arguments) text += Word(argument);
    return text;
}

std::wstring Event::BriefText() const {
    std::wstring text = Name();
    for (const VARIANT& argument : m_Arguments) {
        const bool isSubject = &argument == m_Arguments.data() && Variant(argument).IsObject();
        if (isSubject || argument.vt == VT_BSTR || argument.vt == VT_I4) text += Word(argument);
    }
    return text;
}

EventListener::EventListener(IUnknown* control, Handler handler)
    : EventListener(control, EventsIdOf(control), std::move(handler)) {}

EventListener::EventListener(IUnknown* control, REFIID eventsId, Handler handler)
    : m_Sink(control, eventsId,
             [events = TypeInLibraryOf(control, eventsId), handler = std::move(handler)](
                 DISPID id, std::span<const VARIANT> arguments) { handler(Event(*events.Get(), id, arguments)); }) {}

}  // namespace veyra
