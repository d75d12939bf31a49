/*
 * Finds, measures and draws the items' images. A lender, if there is one, takes over measuring and
 * drawing; otherwise an external list goes before the control's own collection. Questions to an
 * external list run foreign code, so the handle and size questions pass through Ask, which detects
 * lists that lead back to this control. Image numbers start at 1, and 0 means no image.
 */
#include "control/ControlImages.h"

#include "control/VeyraUI.h"
#include "runtime/Numbers.h"
#include "runtime/Strings.h"

namespace veyra {
namespace {

const wchar_t* NameOf(int Size::*side) {
    return side == &Size::width ? L"ImageWidth" : L"ImageHeight";
}

std::optional<HIMAGELIST> HandleOf(const LateBound& list) {
    return list.TryHandle<HIMAGELIST>(L"hImageList");
}

void DrawGreyed(HDC dc, HIMAGELIST list, int index, Point corner) {
    // ImageList_GetIcon makes a new icon that its caller has to destroy, hence the owner object.
    const Icon icon(ImageList_GetIcon(list, index, ILD_NORMAL));
    if (!icon) return;
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.Get()), 0, corner.x, corner.y, 0, 0,
               DST_ICON | DSS_DISABLED);
}

}  // namespace

template <class Question>
auto ControlImages::Ask(const LateBound& list, Question question) const {
    // The empty answer is that of the question's type: no handle, or a length of 0.
    if (m_Asking) return decltype(question(list)){};
    // The foreign code may drop the last outside reference to the control, or replace the external
    // list. The reference held here and the copy of the list passed below outlast that.
    const Ref keepAlive(&m_Control);
    const ScopedValue asking(m_Asking, true);
    return question(LateBound(list));
}

void ControlImages::SetExternalImageList(const LateBound& list) {
    m_CameRound = false;
    // If the list asks this control for its handle in turn, ImageListHandle sets m_CameRound
    // during the question, so the flag is read only afterwards. Such a list is refused, as is one
    // without a handle; Nothing is accepted and ends the use of a list.
    const bool accepted = !list || (Ask(list, HandleOf).has_value() && !m_CameRound);
    if (accepted) m_External = list;
    if (accepted && list && m_Collection) m_Collection->EnsureImageList();
    m_Control.Refresh();
    if (!accepted) m_Control.RaiseControlError(kErrInvalidObjectType);
}

HIMAGELIST ControlImages::ImageListHandle() const {
    // Being called during a question of our own means that the lists form a circle.
    m_CameRound = m_CameRound || m_Asking;
    if (m_External) return Ask(m_External, HandleOf).value_or(nullptr);
    return m_Collection ? m_Collection->ImageListHandle() : nullptr;
}

int ControlImages::ImageSide(int Size::*side) const {
    if (!m_External) return m_Control.Settings().imageSize.*side;
    return Ask(m_External, [side](const LateBound& list) { return list.Get(NameOf(side)).ToLong(); });
}

void ControlImages::SetImageSide(int Size::*side, int pixels) {
    int& stored = m_Control.Settings().imageSize.*side;
    // Setting the present value again succeeds even when there are images, which otherwise fix the
    // size.
    if (pixels == stored) return;
    if (m_Collection && m_Collection->Count() > 0) return m_Control.RaiseControlError(kErrImagesPresent);
    if (pixels < 0) return m_Control.RaiseControlError(kErrInvalidPropertyValue);
    stored = pixels;
    m_Control.Refresh();
}

Size ControlImages::ImageSize() const {
    if (const auto lender = m_Lender.Lock()) return lender->GetImageSize();
    Size size;
    // Both sides are read before the assignment, so a failure of either leaves the default size
    // and not half of a new one.
    Guarded([&] { size = {ClampLength(ImageSide(&Size::width)), ClampLength(ImageSide(&Size::height))}; });
    return size;
}

int ControlImages::ImageNumber(const Variant& image) const {
    // A number is taken as a position, but text is a key even if it consists of digits: 3 is the
    // third image, "3" the one with that key.
    if (!image.IsText()) return Round(Val(image.TextOrEmpty()));
    const std::wstring key = image.ToText();
    if (key.empty()) return 0;
    if (!m_External) return m_Collection ? m_Collection->IndexOf(key) : 0;

    // Asked through its interface, another of our controls would report a missing key to its host at every paint.
    const LateBound external = m_External;
    const LateBound images = external.ObjectOrNothing(L"ListImages");
    if (const auto ours = ImplementationOf<ListImages>(images.Object())) return ours->IndexOf(key);
    // Lists differ in how they take a key: first as the argument of Item, then as that of
    // ListImages itself.
    LateBound found = images.ObjectOrNothing(L"Item", {image});
    if (!found) found = external.ObjectOrNothing(L"ListImages", {image});
    return found.TryLong(L"Index").value_or(0);
}

void ControlImages::DrawListImage(HDC dc, const Rect& rect, const Variant& image, ImageLook look) const {
    if (const auto lender = m_Lender.Lock()) return lender->DrawListImage(dc, rect, image, look);
    const int number = ImageNumber(image);
    if (number < 1) return;
    const Size size = ImageSize();
    const HIMAGELIST list = ImageListHandle();
    if (!list || number > ImageList_GetImageCount(list)) return;

    // Centres the image: with edges 10 and 30 and a width of 16 it starts at (10 + 30 - 16) / 2 =
    // 12. One wider than the rectangle sticks out on both sides; 0 to 10 gives -3.
    const Point corner{FloorHalf(rect.left + rect.right - size.width), FloorHalf(rect.top + rect.bottom - size.height)};
    // The image list counts from 0, so image 3 is drawn as index 2.
    if (look == ImageLook::Greyed) return DrawGreyed(dc, list, number - 1, corner);
    ImageList_Draw(list, number - 1, dc, corner.x, corner.y,
                   look == ImageLook::Blended ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);
}

void ControlImages::Release() {
    m_External = {};
    m_Collection = nullptr;
}

}  // namespace veyra
