#include "control/HostedControls.h"

#include "control/VeyraUI.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

// A control that keeps a least size ends up just outside the corner of its container.
void Park(const LateBound& control) {
    control.TryPut(L"Visible", false);
    control.TryPut(L"Width", 0);
    control.TryPut(L"Height", 0);
    const auto negated = [&](const wchar_t* size) {
        return Saturate(-std::int64_t{control.TryLong(size).value_or(0)});
    };
    control.TryCall(L"Move", {negated(L"Width"), negated(L"Height")});
}

HWND WindowOf(const LateBound& control) {
    return control.TypeName() == L"VeyraUI" ? nullptr : control.TryHandle<HWND>(L"hWnd").value_or(nullptr);
}

}  // namespace

HostedControls::Name HostedControls::Name::Parse(std::wstring_view text) {
    const auto open = text.find(L'(');
    Name name{UpperCase(text.substr(0, open)), {}};
    if (open != std::wstring_view::npos) name.index = Round(Val(text.substr(open + 1)));
    return name;
}

bool HostedControls::Name::Matches(const LateBound& control) const {
    return UpperCase(control.TextOrEmpty(L"Name")) == base && (!index || control.TryLong(L"Index") == index);
}

LateBound HostedControls::FindControl(const Name& name) const {
    if (m_Control.IsTerminating() || name.base.empty()) return {};
    for (const LateBound& control : m_Control.Site().ParentControls()) {
        if (name.Matches(control)) return control;
    }
    return {};
}

bool HostedControls::RegisterHostedControl(std::wstring_view name) {
    const Name parsed = Name::Parse(name);
    if (!FindControl(parsed)) return false;
    m_Entries.push_back({parsed});
    return true;
}

void HostedControls::UnregisterHostedControl(std::wstring_view name) {
    Remove(Name::Parse(name));
}

void HostedControls::Remove(const Name& name) {
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    if (entry != m_Entries.end()) m_Entries.erase(entry);
}

bool HostedControls::IsRegistered(const Name& name) const {
    return std::ranges::find(m_Entries, name, &Entry::name) != m_Entries.end();
}

void HostedControls::HideHostedControl(std::wstring_view name) const {
    Park(FindControl(Name::Parse(name)));
}

void HostedControls::FocusHostedControl(std::wstring_view name) const {
    FindControl(Name::Parse(name)).TryCall(L"SetFocus");
}

void HostedControls::BeginPaint() {
    for (Entry& entry : m_Entries) entry.placed.reset();
}

// Every entry of that name is marked, or the second would park the control that the first has placed.
void HostedControls::PlaceHostedControl(std::wstring_view name, const Rect& rect) {
    const Rect visible = m_Control.Metrics().VisiblePart(rect);
    if (visible.IsEmpty()) return;
    const Name parsed = Name::Parse(name);
    for (Entry& entry : m_Entries) {
        if (entry.name == parsed) entry.placed = visible;
    }
}

// Moving a control runs the host's code, which may change the table.
void HostedControls::PlaceOrPark() {
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const Entry entry = m_Entries[i];
        const LateBound control = FindControl(entry.name);
        const HWND window = entry.placed ? WindowOf(control) : nullptr;
        if (i < m_Entries.size()) m_Entries[i].window = window;
        if (entry.placed) {
            MoveInto(control, entry.placed->Offset(m_Control.Site().Origin()));
        } else {
            Park(control);
        }
    }
}

// Only what differs is written, so that an unchanged layout neither flickers nor raises events in the form.
void HostedControls::MoveInto(const LateBound& control, const Rect& rect) const {
    const auto across = [this](int pixels) { return m_Control.FromPixels(pixels, Unit::ContainerSize); };
    const auto down = [this](int pixels) {
        return Round(m_Control.Site().ScaleY(static_cast<float>(pixels), Unit::Pixels, Unit::ContainerSize));
    };
    const auto update = [&](const wchar_t* property, int value) {
        if (std::in_range<short>(value) && control.TryLong(property) != value) control.TryPut(property, value);
    };

    const Point corner{across(rect.left), down(rect.top)};
    const bool moved = control.TryLong(L"Left") != corner.x || control.TryLong(L"Top") != corner.y;
    if (moved && std::in_range<short>(corner.x) && std::in_range<short>(corner.y)) {
        control.TryCall(L"Move", {corner.x, corner.y});
    }
    update(L"Width", across(rect.Width()));
    update(L"Height", down(rect.Height()));
    if (control.TryBoolean(L"Visible") != true) control.TryPut(L"Visible", true);
}

bool HostedControls::IsPlaced(HWND window) const {
    return std::ranges::find(m_Entries, window, &Entry::window) != m_Entries.end();
}

int HostedControls::PositionOf(const Name& name) const {
    const auto item = m_Control.FindItem(1, m_Control.ItemCount(), 1, [&](const VeyraItem& candidate) {
        return candidate.Is(kHostedKinds) && Name::Parse(candidate.Value()) == name;
    });
    return item ? item->Index() : 0;
}

int HostedControls::LastActivePosition() const {
    return IsRegistered(m_LastActiveHosted) ? PositionOf(m_LastActiveHosted) : 0;
}

void HostedControls::SyncActiveHostedControl() {
    const LateBound active = m_Control.Site().ActiveControl();
    // A container that does not tell says nothing about the focus.
    if (!active) return;
    const bool same = m_LastActiveHosted.Matches(active);
    if (FollowIntoItem(active, same)) return;

    const Name own = Name::Parse(m_Control.Site().DisplayName());
    if (!own.Matches(active)) {
        m_Control.Site().FocusLost();
        m_Control.Focus().NoteFocus(false);
        m_Control.Focus().NoteHostedFocus(false);
        if (!same && m_LastActiveHosted != own && IsRegistered(m_LastActiveHosted)) {
            return m_Control.Selector().SetSelectedIndex(-1);
        }
    }
    m_LastActiveHosted = {UpperCase(active.TextOrEmpty(L"Name")), {}};
}

// False when no item shows that control.
bool HostedControls::FollowIntoItem(const LateBound& active, bool same) {
    const std::vector<Entry> entries = m_Entries;
    const auto entry = std::ranges::find_if(entries, [&](const Entry& each) { return each.name.Matches(active); });
    if (entry == entries.end()) return false;
    const int position = PositionOf(entry->name);
    if (position == 0) {
        Remove(entry->name);
        return false;
    }
    m_Control.Site().FocusLost();  // Not every container says so.
    m_Control.Focus().NoteHostedFocus(true);
    m_Control.Refresh();
    if (!same) {
        m_Control.Selector().SetSelectedIndex(position);
        m_Control.Selector().SetAnchorIndex(position);
    }
    m_LastActiveHosted = entry->name;
    return true;
}

}  // namespace veyra
