#pragma once
// The game's toolbox: every helper reachable as `Utils::name`, each concern in its own class
// under utils/ (include just that header where one concern is enough). The one instance keeps
// what is computed once: the window size in pixels, and serves the number formatting.
#include "foundation/Geometry.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Callable.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/ConversionUtils.h"
#include "game/shell/utils/DebugDrawUtils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/InvocationUtils.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/MessageBoxAnimationUtils.h"
#include "game/shell/utils/NodeUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/OutsideUtils.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "game/shell/utils/RandomUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/TimeUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/support/ccTypes.h"

#include <string>
#include <vector>

class CCAction;
class CCFiniteTimeAction;
class CCLabelTTF;
class CCNode;
class CCSprite;
class CCTexture2D;

namespace pello {

class Utils : public TimeUtils,
              public DeviceUtils,
              public BundleUtils,
              public FolderUtils,
              public PropertyListUtils,
              public ResourceUtils,
              public WindowUtils,
              public GeometryUtils,
              public ConversionUtils,
              public RandomUtils,
              public NumberFormatUtils,
              public MessageBoxAnimationUtils,
              public SuitUtils,
              public InvocationUtils,
              public LabelUtils,
              public NodeUtils,
              public DebugDrawUtils,
              public OutsideUtils,
              public GameSingleton<Utils> {
  public:
    static Utils* sharedUtils() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

  private:
    friend class GameSingleton<Utils>;
    Utils() = default;
};

} // namespace pello
