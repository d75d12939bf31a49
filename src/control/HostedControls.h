// Controls of the host form that items show in their cells. They go by name, "Text1" or "Text1(2)" in any letter
// case, and are looked up afresh each time, since the form may have dropped one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/Collaborator.h"
#include "runtime/Geometry.h"
#include "runtime/LateBound.h"

namespace veyra {

class HostedControls : Collaborator {
public:
    using Collaborator::Collaborator;

    // False when the form has no such control. A name counts as often as it is registered.
    bool RegisterHostedControl(std::wstring_view name);
    void UnregisterHostedControl(std::wstring_view name);
    void HideHostedControl(std::wstring_view name) const;
    void FocusHostedControl(std::wstring_view name) const;

    // A control shows while each paint places it again, and is parked otherwise.
    void BeginPaint();
    void PlaceHostedControl(std::wstring_view name, const Rect& rect);
    void PlaceOrPark();
    bool IsPlaced(HWND window) const;

    // Lets the selection follow the form's active control.
    void SyncActiveHostedControl();
    // The position of the item whose control was last found active, or 0.
    int LastActivePosition() const;
    void ForgetLastActive() { m_LastActiveHosted = {}; }

private:
    struct Name {
        std::wstring base;  // In upper case.
        std::optional<int> index;

        static Name Parse(std::wstring_view text);
        bool Matches(const LateBound& control) const;
        bool operator==(const Name&) const = default;
    };
    struct Entry {
        Name name;
        std::optional<Rect> placed = {};
        HWND window = nullptr;
    };

    LateBound FindControl(const Name& name) const;
    int PositionOf(const Name& name) const;
    bool IsRegistered(const Name& name) const;
    void Remove(const Name& name);
    void MoveInto(const LateBound& control, const Rect& rect) const;
    bool FollowIntoItem(const LateBound& active, bool same);

    std::vector<Entry> m_Entries;
    Name m_LastActiveHosted;
};

}  // namespace veyra
