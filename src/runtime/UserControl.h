// A windowless control as any OLE container sees it.
#pragma once

#include <memory>
#include <vector>

#include "runtime/ComObject.h"
#include "runtime/ControlSite.h"
#include "runtime/EventSource.h"
#include "runtime/LifeCycle.h"

namespace veyra {

// SETCLIENTSITEFIRST asks the container to supply its site before it loads or initializes the
// control. RECOMPOSEONRESIZE asks for a fresh drawing after a resize instead of a scaled one.
inline constexpr DWORD kControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                            OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_ALIGNABLE |
                                            OLEMISC_SETCLIENTSITEFIRST;

struct ControlDescription {
    CLSID classId;
    // Serves both as the default source interface in GetGUID and as the key to the event
    // connection point.
    IID eventsId;
    std::vector<CLSID> propertyPages;
    // Not owned, so the text must outlive the description.
    const wchar_t* userType;
};

struct ControlParts;

// Describes the class itself, and leaves each aspect of being embedded to one of its parts.
class UserControl : public ComObject<IProvideClassInfo2, ISpecifyPropertyPages, IConnectionPointContainer>,
                    protected LifeCycle {
public:
    explicit UserControl(ControlDescription description);

    ControlSite& Site() { return m_Site; }
    const ControlSite& Site() const { return m_Site; }
    EventSource& Sinks();

    STDMETHODIMP GetClassInfo(ITypeInfo** result) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* result) override;
    STDMETHODIMP GetPages(CAUUID* pages) override;
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** result) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** result) override;

protected:
    // Protected, so outside code can neither delete a control directly nor put one on the stack.
    ~UserControl() override;

    void FinalRelease() override;
    void* FindInterface(REFIID iid) override;

private:
    // Must stay declared before m_Site, which is constructed from it and has to be destroyed
    // first.
    std::unique_ptr<ControlParts> m_Parts;
    ControlSite m_Site;
};

}  // namespace veyra
