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
Ref<OverlayPanel> forController(UIViewController* controller, CGSize size, float scale);
Ref<OverlayPanel> forPicker(PickerViewController* picker, CGSize size, float scale);
Ref<OverlayPanel> forComposer(MFMessageComposeViewController* composer, CGSize size, float scale);
Ref<OverlayPanel> forDialog(SocialDialogView* dialog, CGSize size, float scale);
} // namespace InvitePanels
