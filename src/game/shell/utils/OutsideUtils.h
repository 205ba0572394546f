#pragma once
// Message boxes' numbers, colour dictionaries, outside addresses, error alerts, levels from an
// address and the game service's availability.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccTypes.h"

#include <string>

namespace pello {

class MessageBoxInterface;

namespace Utils {

// The label under the box's background with that tag (else each label directly under that
// node) takes its own text as a pattern and the value in place of its number placeholder:
// "%d coins" shows "50 coins". The text is never used as a printf format.
void setIntValue(int value, MessageBoxInterface* messageBox, int tag);
// {"r", "g", "b", "a"} of a four-float colour, and back (missing values read as 0).
Ref<Dictionary> nsColorMakeDictionaryRepresentation(const ccColor4F& color);
ccColor4F nsColorFromDictionaryRepresentation(const Dictionary* dictionary);
// Asks the platform to open the address; only http, https and the store's addresses are
// passed on (logged). Answers whether it was.
bool openURL(const std::string& address);
// An alert titled "Error" with the message and one button "Ok", drawn over every screen.
void showErrorDialog(const std::string& message);
// A level's resources from a level at an address: a "file://" address is read as a plain
// property list; any other is the bundle's level of the same name until the network layer
// can fetch it. Nothing read, nothing declared (logged).
void loadLevelResourcesFromURL(const std::string& address);
// Whether the local game service can be used (the central game object's answer).
bool isGameCenterAvailable();

} // namespace Utils

// The type name in a run-time property's attribute text ("T@\"NSString\",&,N" gives "NSString",
// "T@" gives "id", "Ti,N" gives "i"); empty when no item starts with "T".
std::string propertyTypeName(const std::string& attributes);

} // namespace pello
