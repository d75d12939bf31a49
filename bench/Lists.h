// The two lists that are measured side by side, each filling a window of the same size.
#pragma once

#include <string>
#include <vector>

#include "host/Ocx.h"
#include "runtime/Container.h"

namespace veyra {

struct Row {
    std::wstring key;
    std::wstring caption;
};
using Rows = std::vector<Row>;

// The captions are in no order, so that sorting has work to do.
Rows MakeRows(int count);

// Our control, in a host that does it no favours: every request invalidates the window, and nothing is buffered.
class VeyraList : Pinned {
public:
    explicit VeyraList(const Ocx& ocx);
    ~VeyraList() { m_Host->Unload(); }

    _VeyraUI* operator->() const { return m_Control.Get(); }
    _VeyraItems& Items() const { return *m_Items.Get(); }

    // Late-bound, as a script would.
    void Fill(const Rows& rows, bool redraw) const;
    // Every tenth row is the parent of the nine after it.
    void BuildOutline(const Rows& rows) const;
    void Repaint() const;

private:
    Ref<Container> m_Host;
    ComPtr<_VeyraUI> m_Control;
    ComPtr<_VeyraItems> m_Items;
};

// The system's list view, in report mode.
class SystemList {
public:
    SystemList();

    void Fill(const Rows& rows) const;
    void Repaint() const;

private:
    Window m_Window;
};

}  // namespace veyra
