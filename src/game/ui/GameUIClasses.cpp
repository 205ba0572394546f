/*
 * Ties class names, as text, to C++ types in the class registry, so that message box pieces and
 * buttons can be made from the names in a property list.
 */
#include "game/ui/GameUIClasses.h"

#include "foundation/objects/ClassRegistry.h"
#include "game/ui/messagebox/content/ContentBitmapFontTextDescription.h"
#include "game/ui/messagebox/content/ContentFramedSpriteDescription.h"
#include "game/ui/messagebox/content/ContentSpriteDescription.h"
#include "game/ui/messagebox/content/ContentSpriteFrameDescription.h"
#include "game/ui/messagebox/content/ContentTTTextDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxGenericButtonDescription.h"

namespace pello {

// This has to run before the names are looked up. The strings are the spelling the data uses, so
// renaming a C++ class must leave its string as it is, and a new piece type needs its own line
// here.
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
