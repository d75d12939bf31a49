// The control's images: a keyed collection that is always in step with the image list that it owns.
#pragma once

#include <string>
#include <string_view>

#include "items/ListImage.h"
#include "runtime/Pictures.h"

namespace veyra {

// Whatever is refused goes to the owner's error routine, which may throw, and changes nothing.
class ListImages : public Dispatch<_ListImages> {
public:
    explicit ListImages(Weak<ItemOwner> owner) : m_Owner(std::move(owner)) {}

    Held<ItemOwner> Owner() const { return m_Owner.Lock(); }
    int Count() const { return m_Images.Count(); }
    // Null when there is none.
    ListImage* At(int index) const { return m_Images.At(index); }
    // The position that a text names, as a key or in digits; 0 for none.
    int IndexOf(std::wstring_view keyOrIndex) const;

    // The picture is a picture object or a file name. A strip gives several images, of which the first is returned.
    Ref<ListImage> AddImage(int index, std::wstring_view key, const Variant& picture);
    void RemoveAll();

    OleColor MaskColor() const { return m_MaskColor; }
    void SetMaskColor(OleColor color);
    bool UseMaskColor() const { return m_UseMaskColor; }
    void SetUseMaskColor(bool use);

    HIMAGELIST ImageListHandle() const { return m_ImageList; }
    void EnsureImageList();

    // All images side by side, for a template; no picture when there are none. The strip carries their masks, so
    // that no image depends on the mask colour, and must come back through AddImageStrip, not AddImage.
    Picture GetImageStrip() const;
    // Appends the images without keys. Does nothing, and reports nothing, unless the value is a strip that fits.
    void AddImageStrip(const Variant& strip);

    STDMETHODIMP Add(LONG index, BSTR key, VARIANT picture, _ListImage** result) override;
    STDMETHODIMP Clear() override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP get_Item(VARIANT keyOrIndex, _ListImage** result) override;
    STDMETHODIMP NewEnum(IUnknown** result) override;
    STDMETHODIMP Remove(VARIANT keyOrIndex) override;
    STDMETHODIMP get_MaskColor(OLE_COLOR* result) override;
    STDMETHODIMP put_MaskColor(OLE_COLOR value) override;
    STDMETHODIMP get_UseMaskColor(VARIANT_BOOL* result) override;
    STDMETHODIMP put_UseMaskColor(VARIANT_BOOL value) override;
    STDMETHODIMP Exists(BSTR keyOrIndex, VARIANT_BOOL* result) override;

private:
    class Addition;

    bool AppendToList(HIMAGELIST list, IUnknown* picture) const;
    void InsertEntry(int index, std::wstring_view key);
    bool MayChangeMask() const;
    void ReportNotFound(const Variant& keyOrIndex) const;
    std::nullptr_t Refuse(int number, std::wstring_view param = {}) const;
    void RefreshOwner() const;

    const Weak<ItemOwner> m_Owner;
    ImageList m_ImageList;
    KeyedCollection<ListImage> m_Images{*this};
    OleColor m_MaskColor = kMagenta;
    bool m_UseMaskColor = true;
};

}  // namespace veyra
