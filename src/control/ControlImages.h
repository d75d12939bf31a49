// Where the items' images come from: the control's own collection, or another object's image list.
#pragma once

#include "control/Collaborator.h"
#include "items/ItemOwner.h"
#include "items/ListImages.h"
#include "runtime/LateBound.h"

namespace veyra {

class ControlImages : Collaborator {
public:
    using Collaborator::Collaborator;

    // A client may have replaced the collection, or set it to Nothing.
    Ref<ListImages> Collection() const { return m_Collection; }
    void SetCollection(Ref<ListImages> collection) { m_Collection = std::move(collection); }

    LateBound ExternalImageList() const { return m_External; }
    void SetExternalImageList(const LateBound& list);
    // Measures and draws with another control's images. Unlike an external image list, this does not keep it alive.
    void BorrowFrom(const Weak<ItemOwner>& lender) { m_Lender = lender; }

    HIMAGELIST ImageListHandle() const;
    // One side of the image size; the failure of an external list is thrown.
    int ImageSide(int Size::*side) const;
    void SetImageSide(int Size::*side, int pixels);
    // For measuring and painting: never throws, and is never out of bounds.
    Size ImageSize() const;

    void DrawListImage(HDC dc, const Rect& rect, const Variant& image, ImageLook look) const;

    void Release();

private:
    // Asks an image list, unless the question has come round from one: a circle is noted and gets no answer.
    template <class Question>
    auto Ask(const LateBound& list, Question question) const;
    int ImageNumber(const Variant& image) const;

    Ref<ListImages> m_Collection;
    LateBound m_External;
    Weak<ItemOwner> m_Lender;
    mutable bool m_Asking = false;
    mutable bool m_CameRound = false;
};

}  // namespace veyra
