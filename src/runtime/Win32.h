// The platform and our own COM contract, in the order that they need.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ocidl.h>
#include <ole2.h>
#include <olectl.h>
#include <wrl/client.h>

#include "OxuVeyraUI.h"

namespace veyra {

using Microsoft::WRL::ComPtr;

}  // namespace veyra
