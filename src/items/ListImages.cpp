#include "items/ListImages.h"

#include <algorithm>

#include "platform/ImageLists.h"
#include "runtime/ComResult.h"
#include "runtime/Numbers.h"

namespace veyra {
namespace {

bool IsSet(Size size) {
    return size.width != 0 && size.height != 0;
}

// The size that the control already has, or else the picture's.
Size ChooseImageSize(const ItemOwner& owner, Size himetric) {
    if (const Size own = owner.GetOwnImageSize(); IsSet(own)) return own;
    if (const Size shown = owner.GetImageSize(); IsSet(shown)) return shown;
    return {Round(owner.ConvertScaleX(static_cast<float>(himetric.width), Unit::Himetric, Unit::Pixels)),
            Round(owner.ConvertScaleY(static_cast<float>(himetric.height), Unit::Himetric, Unit::Pixels))};
}

// The images of a strip are "tb", "tb2", "tb3".
std::wstring KeyInStrip(std::wstring_view key, int offset) {
    return key.empty() || offset == 0 ? std::wstring(key) : std::wstring(key) + std::to_wstring(offset + 1);
}

}  // namespace

// Images on their way into the collection. Unless they arrive, the image list is left as it was.
class ListImages::Addition : Pinned {
public:
    // The first image gets a new list, since the control's image size may have changed.
    Addition(ListImages& images, Size firstImageSize)
        : m_Target(images),
          m_NewList(images.Count() == 0 ? CreateImageList(firstImageSize) : ImageList()),
          m_List(images.Count() == 0 ? m_NewList : images.m_ImageList),
          m_ImagesKept(CountImages(m_List)) {}
    ~Addition() {
        for (int image = CountImages(m_List) - 1; image >= m_ImagesKept; --image) ImageList_Remove(m_List, image);
    }

    HIMAGELIST List() const { return m_List; }
    int NewImages() const { return CountImages(m_List) - m_Target.Count(); }

    bool KeysAreFree(std::wstring_view key) const {
        const auto isFree = [&](int offset) { return !m_Target.m_Images.Find(KeyInStrip(key, offset)); };
        return std::ranges::all_of(std::views::iota(0, std::max(NewImages(), 1)), isFree);
    }

    // Gives each new image its entry, and returns the first.
    Ref<ListImage> Commit(ItemOwner& owner, int index, std::wstring_view key) {
        const int count = m_Target.Count();
        const int first = index >= 1 && index <= count ? index : count + 1;
        const int newImages = NewImages();
        if (!MoveLastImages(m_List, count, first - 1)) throw AutomationError(kErrOutOfMemory);
        const Size imageSize = ImageSizeOf(std::exchange(m_List, nullptr));
        if (m_NewList) m_Target.m_ImageList = std::move(m_NewList);
        for (int offset = 0; offset < newImages; ++offset)
            m_Target.InsertEntry(first + offset, KeyInStrip(key, offset));

        Ref<ListImage> image = m_Target.At(first);
        if (count == 0) owner.SetOwnImageSize(imageSize);
        owner.Refresh();
        return image;
    }

private:
    ListImages& m_Target;
    ImageList m_NewList;
    HIMAGELIST m_List;  // Null once the images have arrived.
    const int m_ImagesKept;
};

int ListImages::IndexOf(std::wstring_view keyOrIndex) const {
    const auto position = PositionInText(keyOrIndex);
    const ListImage* image = position ? At(*position) : m_Images.Find(keyOrIndex);
    return image ? image->Index() : 0;
}

Ref<ListImage> ListImages::AddImage(int index, std::wstring_view key, const Variant& source) {
    const auto owner = m_Owner.Lock();
    if (!owner) return nullptr;
    if (CountImages(m_ImageList) > Count()) {
        // The host has put an image into the list through its handle, and this call gives it an entry.
        if (m_Images.Find(key)) return Refuse(kErrDuplicateKey);
        InsertEntry(index, key);
        return nullptr;
    }

    const auto picture = source.IsText() ? LoadPictureFile(source.ToText()) : Query<IPictureDisp>(source.Object());
    const auto himetric = HimetricSizeOf(picture.Get());
    if (!himetric) return Refuse(kErrPictureFile, source.TextOrEmpty());

    // The addition is undone before the error is reported: the host's handler may look at the images.
    int error = 0;
    {
        Addition addition(*this, ChooseImageSize(*owner, *himetric));
        const bool taken = addition.List() && AppendToList(addition.List(), picture.Get()) && addition.NewImages() > 0;
        const bool keysAreFree = addition.KeysAreFree(key);
        if (taken && keysAreFree) return addition.Commit(*owner, index, key);
        error = keysAreFree ? kErrInvalidPicture : kErrDuplicateKey;
    }
    return Refuse(error);
}

bool ListImages::AppendToList(HIMAGELIST list, IUnknown* picture) const {
    if (const HICON icon = IconOf(picture)) return ImageList_ReplaceIcon(list, -1, icon) != -1;
    auto pixels = Pixels::Of(BitmapOf(picture));
    if (!pixels) return false;
    return m_UseMaskColor ? AddPictureToImageList(list, *std::move(pixels), m_MaskColor)
                          : AddPixelsToImageList(list, *pixels);
}

void ListImages::InsertEntry(int index, std::wstring_view key) {
    m_Images.Insert(*Make<ListImage>(m_Owner), key, index);
}

void ListImages::RemoveAll() {
    // The list goes first: the end of a tag may run a client's code, which may add images again.
    m_ImageList.Reset();
    m_Images.Clear();
    RefreshOwner();
}

bool ListImages::MayChangeMask() const {
    if (Count() == 0) return true;
    Refuse(kErrImagesPresent);
    return false;
}

void ListImages::SetMaskColor(OleColor color) {
    if (color != m_MaskColor && MayChangeMask()) m_MaskColor = color;
}

void ListImages::SetUseMaskColor(bool use) {
    if (use != m_UseMaskColor && MayChangeMask()) m_UseMaskColor = use;
}

void ListImages::EnsureImageList() {
    const auto owner = m_Owner.Lock();
    if (!owner || m_ImageList) return;
    const Size size = owner->GetImageSize();
    if (!m_ImageList) m_ImageList = CreateImageList(size);
}

Picture ListImages::GetImageStrip() const {
    if (Count() == 0) return nullptr;
    const auto strip = ReadImageStrip(m_ImageList);
    Picture picture = strip ? strip->ToPicture() : nullptr;
    // A template without its images would pass for a good one.
    if (!picture) throw AutomationError(kErrOutOfMemory);
    return picture;
}

void ListImages::AddImageStrip(const Variant& strip) {
    const auto owner = m_Owner.Lock();
    const auto pixels = Pixels::OfPicture(strip.Object());
    if (!owner || !pixels) return;
    const Size own = owner->GetOwnImageSize();
    const Size size = IsSet(own) ? own : pixels->size;
    if (size.width > pixels->size.width || size.height > pixels->size.height) return;

    Addition addition(*this, size);
    if (addition.List() && AddPixelsToImageList(addition.List(), *pixels) && addition.NewImages() > 0) {
        addition.Commit(*owner, 0, {});
    }
}

std::nullptr_t ListImages::Refuse(int number, std::wstring_view param) const {
    if (const auto owner = m_Owner.Lock()) owner->RaiseControlError(number, param);
    return nullptr;
}

void ListImages::ReportNotFound(const Variant& keyOrIndex) const {
    const auto owner = m_Owner.Lock();
    if (!owner) return;
    const std::wstring element = keyOrIndex.TextOrEmpty();
    const std::wstring collection = owner->GetDisplayName() + L".ListImages";
    if (keyOrIndex.IsText()) {
        owner->RaiseControlError(kErrElementNotFound, L'"' + element + L'"', collection);
    } else {
        owner->RaiseControlError(kErrElementNotFound, element,
                                 collection + L" (Count = " + std::to_wstring(Count()) + L")");
    }
}

void ListImages::RefreshOwner() const {
    if (const auto owner = m_Owner.Lock()) owner->Refresh();
}

STDMETHODIMP ListImages::Add(LONG index, BSTR key, VARIANT picture, _ListImage** result) {
    return ComResult(result, [&] { return AddImage(index, View(key), Variant(picture)); });
}

STDMETHODIMP ListImages::Clear() {
    return ComCall([&] {
        const Ref keepAlive(this);
        RemoveAll();
    });
}

STDMETHODIMP ListImages::get_Count(LONG* result) {
    return ComGet(result, Count());
}

STDMETHODIMP ListImages::get_Item(VARIANT keyOrIndex, _ListImage** result) {
    return ComResult(result, [&] {
        const Variant wanted(keyOrIndex);
        Ref<ListImage> image = At(wanted.IsText() ? IndexOf(View(wanted.bstrVal)) : PositionInNumber(wanted));
        if (!image) ReportNotFound(wanted);
        return image;
    });
}

STDMETHODIMP ListImages::NewEnum(IUnknown** result) {
    return ComResult(result, [&] { return m_Images.NewEnum(); });
}

STDMETHODIMP ListImages::Remove(VARIANT keyOrIndex) {
    return ComCall([&] {
        const Variant wanted(keyOrIndex);
        const Ref<ListImage> image = m_Images.Entry(wanted);
        if (!image) return ReportNotFound(wanted);
        ImageList_Remove(m_ImageList, image->Index() - 1);
        m_Images.Remove(image->Index());
        RefreshOwner();
    });
}

STDMETHODIMP ListImages::get_MaskColor(OLE_COLOR* result) {
    return ComGet(result, m_MaskColor);
}

STDMETHODIMP ListImages::put_MaskColor(OLE_COLOR value) {
    return ComCall([&] { SetMaskColor(static_cast<OleColor>(value)); });
}

STDMETHODIMP ListImages::get_UseMaskColor(VARIANT_BOOL* result) {
    return ComGet(result, m_UseMaskColor);
}

STDMETHODIMP ListImages::put_UseMaskColor(VARIANT_BOOL value) {
    return ComCall([&] { SetUseMaskColor(value != VARIANT_FALSE); });
}

STDMETHODIMP ListImages::Exists(BSTR keyOrIndex, VARIANT_BOOL* result) {
    return ComResult(result, [&] { return IndexOf(View(keyOrIndex)) != 0; });
}

}  // namespace veyra
