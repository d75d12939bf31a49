#include "items/ListImage.h"

#include "runtime/ComResult.h"
#include "runtime/Pictures.h"

namespace veyra {

void ListImage::SetKey(std::wstring_view key) {
    if (key == Key() || TrySetKey(key)) return;
    if (const auto owner = m_Owner.Lock()) owner->RaiseControlError(kErrDuplicateKey);
}

STDMETHODIMP ListImage::get_Tag(VARIANT* result) {
    return ComGet(result, m_Tag);
}

STDMETHODIMP ListImage::put_Tag(VARIANT value) {
    return ComCall([&] { SetTag(Variant(value)); });
}

STDMETHODIMP ListImage::putref_Tag(VARIANT value) {
    return put_Tag(value);
}

STDMETHODIMP ListImage::get_Index(LONG* result) {
    return ComGet(result, Index());
}

STDMETHODIMP ListImage::get_Key(BSTR* result) {
    return ComGet(result, Key());
}

STDMETHODIMP ListImage::put_Key(BSTR value) {
    return ComCall([&] { SetKey(View(value)); });
}

STDMETHODIMP ListImage::get_Picture(IPictureDisp** result) {
    return ComResult(result, [&]() -> Picture {
        const auto owner = m_Owner.Lock();
        HIMAGELIST list = nullptr;
        if (owner) Guarded([&] { list = owner->GetImageList(); });
        if (!list || Index() == 0) return nullptr;
        return PictureFromIcon(Icon(ImageList_GetIcon(list, Index() - 1, ILD_TRANSPARENT)));
    });
}

}  // namespace veyra
