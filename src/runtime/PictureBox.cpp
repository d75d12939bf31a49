#include "runtime/PictureBox.h"

#include <utility>

#include "runtime/Error.h"
#include "runtime/Handles.h"

namespace veyra {
namespace {

// The class names no code of ours, so it is harmless should it outlive the module.
HWND CreateBareWindow(const WindowStyle& style) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = style.className;
    RegisterClassW(&windowClass);
    return CreateWindowExW(style.extendedStyle, style.className, L"", style.style | WS_CLIPCHILDREN, 0, 0, 0, 0,
                           style.parent, nullptr, ModuleInstance(), nullptr);
}

class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window) : m_Window(window) { BeginPaint(window, &m_Paint); }
    ~PaintDC() { EndPaint(m_Window, &m_Paint); }
    operator HDC() const { return m_Paint.hdc; }
    Rect Area() const { return Rect::From(m_Paint.rcPaint); }

private:
    HWND m_Window;
    PAINTSTRUCT m_Paint{};
};

// Takes a copy, since a callback may unload the box and so end itself.
template <class Callback, class... Arguments>
void Run(Callback callback, Arguments... arguments) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(arguments...);
}

}  // namespace

bool IsClientMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

Point MousePointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

PictureBox::PictureBox(const WindowStyle& style) : m_ClassName(style.className), m_Window(CreateBareWindow(style)) {
    // The last box of another thread may just have taken the class away.
    if (!m_Window) m_Window = CreateBareWindow(style);
    if (!m_Window) throw AutomationError(kErrOutOfMemory);
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
}

// The system keeps the class for as long as another box has a window.
PictureBox::~PictureBox() {
    PictureBox::Unload();
    UnregisterClassW(m_ClassName, ModuleInstance());
}

void PictureBox::Unload() {
    const Callbacks ended = std::exchange(m_Callbacks, {});
    const Window window(std::exchange(m_Window, nullptr));
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

void PictureBox::SetBackColor(OleColor color) {
    m_BackColor = color;
    Refresh();
}

Size PictureBox::ScaleSize() const {
    RECT client{};
    GetClientRect(m_Window, &client);
    return Rect::From(client).Extent();
}

Rect PictureBox::Bounds() const {
    RECT window{};
    GetWindowRect(m_Window, &window);
    POINT corner{window.left, window.top};
    ScreenToClient(GetAncestor(m_Window, GA_PARENT), &corner);
    return Rect::At(Point::From(corner), Rect::From(window).Extent());
}

void PictureBox::Move(const Rect& bounds) {
    SetWindowPos(m_Window, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureBox::ShowOnDesktop(const Rect& bounds) {
    SetWindowPos(m_Window, HWND_TOPMOST, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void PictureBox::Hide() {
    ShowWindow(m_Window, SW_HIDE);
}

void PictureBox::Refresh() {
    if (m_Window) InvalidateRect(m_Window, nullptr, FALSE);
}

LRESULT CALLBACK PictureBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Ref box(reinterpret_cast<PictureBox*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
    if (!box) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    Guarded([&] { result = box->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        box->m_Window = nullptr;
        Guarded([&] { box->Unload(); });
    }
    return result;
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return TRUE;
        case WM_PAINT: PaintThroughBuffer(); return 0;
        case WM_SIZE: Run(m_Callbacks.resize); return 0;
        case WM_MOUSEACTIVATE:
            if (GetWindowLongW(m_Window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) return MA_NOACTIVATE;
            break;
        case WM_SETCURSOR:
            if (!m_Pointer) break;
            SetCursor(m_Pointer);
            return TRUE;
        default:
            if (!IsClientMouseMessage(message)) break;
            Run(m_Callbacks.mouse, message, MousePointOf(lParam));
            return 0;
    }
    return DefWindowProcW(m_Window, message, wParam, lParam);
}

void PictureBox::Paint(HDC dc) {
    COLORREF color = 0;
    OleTranslateColor(static_cast<OLE_COLOR>(m_BackColor), nullptr, &color);
    const RECT client = Rect::At({}, ScaleSize());
    FillRect(dc, &client, Brush(CreateSolidBrush(color)));
    Run(m_Callbacks.paint, dc);
}

// The buffer begins at the window's corner, so that patterns line up from one paint to the next.
void PictureBox::PaintThroughBuffer() {
    const Region invalid(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(m_Window, invalid, FALSE);
    const PaintDC screen(m_Window);
    const Rect area = screen.Area();
    const MemoryDC buffer(CreateCompatibleDC(screen));
    const Bitmap pixels(CreateCompatibleBitmap(screen, area.right, area.bottom));
    const Selection selected(buffer, pixels);
    SelectClipRgn(buffer, invalid);
    Paint(buffer);
    if (!m_Window) return;
    BitBlt(screen, area.left, area.top, area.Width(), area.Height(), buffer, area.left, area.top, SRCCOPY);
}

}  // namespace veyra
