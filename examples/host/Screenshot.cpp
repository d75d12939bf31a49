#include "host/Screenshot.h"

#include <wincodec.h>

#include "runtime/Error.h"
#include "runtime/Pictures.h"

namespace veyra {
namespace {

Bitmap Capture(const Rect& area, int zoom) {
    const Size size{area.Width() * zoom, area.Height() * zoom};
    Bitmap picture = CreateTrueColorBitmap(size);
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    const Selection selected(dc, picture);
    StretchBlt(dc, 0, 0, size.width, size.height, ScreenDC(), area.left, area.top, area.Width(), area.Height(),
               SRCCOPY);
    return picture;
}

void SavePng(HBITMAP picture, const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> source;
    ComPtr<IWICStream> file;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    Check(factory->CreateBitmapFromHBITMAP(picture, nullptr, WICBitmapIgnoreAlpha, source.GetAddressOf()));
    Check(factory->CreateStream(file.GetAddressOf()));
    Check(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE));
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.GetAddressOf()));
    Check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));
    Check(encoder->CreateNewFrame(frame.GetAddressOf(), nullptr));
    Check(frame->Initialize(nullptr));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&format));
    Check(frame->WriteSource(source.Get(), nullptr));
    Check(frame->Commit());
    Check(encoder->Commit());
}

}  // namespace

void SaveScreenshot(const Rect& onScreen, const std::wstring& path, int zoom) {
    SavePng(Capture(onScreen, zoom), path);
}

Rect ClientOnScreen(HWND window) {
    RECT client{};
    POINT corner{};
    GetClientRect(window, &client);
    ClientToScreen(window, &corner);
    return Rect::From(client).Offset(Point::From(corner));
}

}  // namespace veyra
