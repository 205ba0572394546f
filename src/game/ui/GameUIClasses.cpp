#include "game/ui/GameUIClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/ui/messagebox/ContentBitmapFontTextDescription.h"
#include "game/ui/messagebox/ContentFramedSpriteDescription.h"
#include "game/ui/messagebox/ContentSpriteDescription.h"
#include "game/ui/messagebox/ContentSpriteFrameDescription.h"
#include "game/ui/messagebox/ContentTTTextDescription.h"
#include "game/ui/messagebox/MessageBoxGenericButtonDescription.h"

namespace pello {

void registerGameUIClasses() {
    // The pieces and buttons that "MessageBoxes.plist" may name.
    registerClassNamed<ContentTTTextDescription>("ContentTTTextDescription");
    registerClassNamed<ContentBitmapFontTextDescription>("ContentBitmapFontTextDescription");
    registerClassNamed<ContentSpriteDescription>("ContentSpriteDescription");
    registerClassNamed<ContentSpriteFrameDescription>("ContentSpriteFrameDescription");
    registerClassNamed<ContentFramedSpriteDescription>("ContentFramedSpriteDescription");
    registerClassNamed<MessageBoxGenericButtonDescription>("MessageBoxGenericButtonDescription");
}

} // namespace pello
