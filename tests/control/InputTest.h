// What the tests of the mouse and of the keyboard share.
#pragma once

#include "support/ControlTest.h"

namespace veyra {

// A plain vertical list, in which ten rows make a page.
class InputTest : public ControlTest {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int kRowHeight = 20;
    static constexpr Rect kBeside = Rect::At({280, 16}, {240, 200});

    explicit InputTest(const FormOptions& options = {}) : ControlTest(options) { MakeList(*this); }

    static void MakeList(const TestControl& control) {
        control.MakePlain();
        control.Put("Orientation", orVertical);
    }

    Item AddRow(std::string_view caption, int kind = ListItemFullRow, int indent = 0) const {
        const Item row = Add(caption, kind).Put("Height", kRowHeight * Host().UnitsPerPixel().y);
        return indent == 0 ? row : row.Put("Indent", indent);
    }
    // Their captions are their positions.
    void AddRows(int count) const {
        for (int row = 1; row <= count; ++row) AddRow(std::to_string(row));
        Settle();
    }
    Item Row(int index) const { return RootItems().Object<_VeyraItem>("Item", {index}); }

    int TopIndex() const { return Control().Long("TopIndex"); }
    std::string Selected() const { return SelectedItem() ? SelectedItem().Text("Caption") : "nothing"; }

    // The events since the last time.
    Texts Heard() {
        Texts events = Events();
        ForgetEvents();
        return events;
    }
};

}  // namespace veyra
