#pragma once
// The gallery's scenes. Each prints what the user does with it on standard output, one line per
// event, so that window tests can follow it.
#include "orrery/nodes/CCScene.h"

namespace GalleryScenes {
// Every button kind, framed sprites at several sizes, a counting label, a scrolling table, and the
// "spendCoinsWarning" box over them.
Ref<CCScene> gallery();
// One message box of the bundle ("skipConfirmation") over an empty screen.
Ref<CCScene> messageBox();
// A scrolling table of rows, alone on the screen.
Ref<CCScene> table();
} // namespace GalleryScenes
