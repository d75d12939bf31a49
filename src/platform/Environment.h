// What a thread learns about its system when its first control is made.
#pragma once

#include "runtime/Win32.h"

namespace veyra {

enum class OSVersion { Other, Windows95, WindowsNT4, Windows98, WindowsNT5 };

struct RegisteredMessages {
    UINT doKeyPressed = 0;
    UINT doMouseWheel = 0;
    UINT hideCombo = 0;
    UINT veyraItem = 0;
    UINT veyraUI = 0;
};

// Acts once on each thread. The questions below call it themselves.
void InitModule();

OSVersion GetOSVersion();
// Whether texts and windows go through the wide calls.
bool UsesUnicodeAPI();
// The live mode: controls take input in design mode too.
bool IsWysiwyg();
const RegisteredMessages& Messages();

int WheelScrollLines();
// Asks the system again.
void ReadWheelScrollLines();

}  // namespace veyra
