/*
 * Sets the text height in a control's metrics, given its interface pointer.
 */
#include "items/LineHeight.h"

#include "control/VeyraUI.h"

namespace veyra {

void OverrideLineHeight(IUnknown* control, int height) {
    ImplementationOf<VeyraUI>(control)->Metrics().SetTextHeight(height);
}

}  // namespace veyra
