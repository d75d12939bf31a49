// Apart from the fixture, so that only the programs that make a control link it.
#include "control/VeyraUI.h"
#include "support/ControlTest.h"

namespace veyra {

ComPtr<_VeyraUI> CreateControl() {
    return Make<VeyraUI>()->DefaultInterface();
}

}  // namespace veyra
