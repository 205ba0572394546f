#pragma once
// The invitation stand-ins as the overlay host draws them: the table pickers (friends and
// contacts), the message composer and the social network's login and request dialogs. Each is
// rebuilt whenever what it shows changes; taps act through the panel's places.
#include "orrery/overlay/OverlayPanel.h"

class PickerViewController;
class MFMessageComposeViewController;
class SocialDialogView;

namespace InvitePanels {
// Nothing when the controller is none of these.
Ref<OverlayPanel> forController(UIViewController* controller, CGSize size);
Ref<OverlayPanel> forPicker(PickerViewController* picker, CGSize size);
Ref<OverlayPanel> forComposer(MFMessageComposeViewController* composer, CGSize size);
Ref<OverlayPanel> forDialog(SocialDialogView* dialog, CGSize size);
} // namespace InvitePanels
