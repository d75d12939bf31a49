// A plain window that paints without flicker and tells what happens to it.
#pragma once

#include <functional>

#include "runtime/Color.h"
#include "runtime/ComObject.h"
#include "runtime/Geometry.h"

namespace veyra {

// By default a hidden pop-up that lies above all windows and never takes the activation from them.
struct WindowStyle {
    DWORD style = WS_POPUP;
    DWORD extendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    HWND parent = nullptr;
    const wchar_t* className = L"VeyraPictureBox";
};

// Made with Make. It may be unloaded or released from inside any of its own callbacks.
class PictureBox : public ComRoot {
public:
    struct Callbacks {
        std::function<void(HDC dc)> paint = {};  // Over the background.
        std::function<void(UINT message, Point point)> mouse = {};
        std::function<void()> resize = {};
    };

    explicit PictureBox(const WindowStyle& style = {});

    // Destroys the window now; no callback runs afterwards. Releasing the box does it as soon as no message is at work.
    virtual void Unload();
    // Null once the window is gone.
    HWND Handle() const { return m_Window; }

    void SetCallbacks(Callbacks callbacks) { m_Callbacks = std::move(callbacks); }
    void SetBackColor(OleColor color);
    // Null for the arrow.
    void SetPointer(HCURSOR pointer) { m_Pointer = pointer; }

    // The client area, in pixels.
    Size ScaleSize() const;
    // The whole window: in its parent's client area, or on the screen when it is no child.
    Rect Bounds() const;
    void Move(const Rect& bounds);
    void ShowOnDesktop(const Rect& bounds);
    void Hide();
    void Refresh();

protected:
    ~PictureBox() override;
    void FinalRelease() override { Unload(); }

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void Paint(HDC dc);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void PaintThroughBuffer();

    const wchar_t* m_ClassName;
    HWND m_Window = nullptr;
    Callbacks m_Callbacks;
    OleColor m_BackColor = kButtonFace;
    HCURSOR m_Pointer = nullptr;
};

// Whether a message tells of the mouse in the client area, and where.
bool IsClientMouseMessage(UINT message);
Point MousePointOf(LPARAM lParam);

}  // namespace veyra
