// A control that only notes what the runtime tells it.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/UserControl.h"
#include "support/Observe.h"

namespace veyra {

using testing::ElementsAre;
using testing::IsEmpty;

class Probe final : public UserControl {
public:
    static constexpr COLORREF kInk = RGB(200, 0, 0);

    Probe() : UserControl({CLSID_VeyraUI, DIID___VeyraUI, {CLSID_ppMain}, L"Probe"}) {}

    IUnknown* Unknown() { return static_cast<IProvideClassInfo2*>(this); }
    template <class Interface>
    ComPtr<Interface> As() {
        return Query<Interface>(Unknown());
    }
    // What was noted since the last time.
    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

    Bytes state;
    HWND editWindow = nullptr;
    std::map<std::string, std::function<void()>> on;  // By the text that is noted.

private:
    void Note(const std::string& what) {
        m_Heard.push_back(what);
        if (const auto handler = on[what]) handler();
    }

    void UserControl_InitProperties() override { Note("Init"); }
    void UserControl_ReadProperties(const Bytes& bytes) override {
        state = bytes;
        Note("Read");
    }
    Bytes UserControl_WriteProperties() override {
        Note("Write");
        return state;
    }
    void UserControl_SiteChanged() override { Note("Site"); }
    void UserControl_Hide() override { Note("Hide"); }
    void UserControl_Terminate() override { Note("Terminate"); }
    void UserControl_Resize() override { Note("Resize " + testing::PrintToString(Site().ScaleSize())); }

    // Floods far beyond its edges, marks its corner in white, and leaves the device context in disorder.
    void UserControl_Paint(HDC dc) override {
        const RECT everywhere{-1000, -1000, 1000, 1000};
        FillRect(dc, &everywhere, Brush(CreateSolidBrush(kInk)));
        PatBlt(dc, 0, 0, 1, 1, WHITENESS);
        SetTextColor(dc, kInk);
        SelectClipRgn(dc, nullptr);
        Note("Paint");
    }
    int UserControl_HitTest(Point point) override {
        Note("Hit " + testing::PrintToString(point));
        return HITRESULT_OUTSIDE;
    }

    void UserControl_GotFocus() override { Note("GotFocus"); }
    void UserControl_LostFocus() override { Note("LostFocus"); }
    void UserControl_KeyDown(short& key, short shift) override {
        Note("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
    }
    void UserControl_KeyUp(short& key, short) override { Note("KeyUp " + std::to_string(key)); }
    void UserControl_KeyPress(short& key) override { Note("KeyPress " + std::to_string(key)); }
    bool IsEditWindow(HWND window) const override { return window == editWindow; }

    std::vector<std::string> m_Heard;
};

}  // namespace veyra
