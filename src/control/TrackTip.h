// The full caption, shown exactly over one that had to be shortened. For the mouse it is part of the control.
#pragma once

#include "control/Collaborator.h"
#include "items/VeyraItem.h"
#include "runtime/PictureBox.h"

namespace veyra {

class TrackTip : Collaborator {
public:
    using Collaborator::Collaborator;

    // Hides the tip when the item needs none.
    void ShowTrackTip(const VeyraItem& item);
    void HideTrackTip();

private:
    void Load();
    int MeasureCaption(const VeyraItem& item) const;
    void DrawTrackTip(HDC dc) const;
    void ForwardMouseToOwner(UINT message);

    Ref<PictureBox> m_frmTooltipsTrack;
};

}  // namespace veyra
