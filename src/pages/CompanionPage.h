// A page's editing surface: a control of the companion library, in a window of ours.
#pragma once

#include <functional>
#include <optional>

#include "runtime/Container.h"
#include "runtime/EventSink.h"
#include "runtime/LateBound.h"

namespace veyra {

// Made with Make. Without the companion library it is an empty window, and its calls do nothing.
class CompanionPage : public Container {
public:
    CompanionPage(const wchar_t* progId, std::function<void()> onChanged);

    void SelectionChanged(IUnknown* control);
    void ApplyChanges();
    HRESULT TranslateKey(MSG* message);

    // Between two visits the window waits out of sight, so that the edits made so far are kept.
    void PlaceIn(HWND parent);
    void Withdraw();

    void Unload() override;

private:
    void Listen(std::function<void()> onChanged);
    void Embed();

    LateBound m_ExternalPP;
    Ref<ClientSite> m_Site;
    std::optional<EventSink> m_Events;
};

}  // namespace veyra
