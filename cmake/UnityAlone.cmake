# Read by PelloModule.cmake: files that compile alone, outside the batches.
list(APPEND PELLO_UNITY_ALONE
  src/cvutils/board/CairoOnDemand.cpp
  src/game/progression/achievements/LocalGameServiceView.cpp
  src/platform/net/CurlOnDemand.cpp
  src/platform/sound/OpenALOnDemand.cpp
  tests/game/gameplay/animation/VszMakerTest.cpp
  tests/game/gameplay/harness/RunEndProgramTest.cpp
  tests/game/gameplay/harness/RunWindowTest.cpp
  tests/game/gameplay/harness/TutorialProgramTest.cpp
  tests/game/gameplay/world/level/CourseGeneratorTest.cpp
  tests/game/gameplay/world/lifts/ElectrifiedTileTest.cpp
  tests/game/menus/MenuJourneyWindowTest.cpp
  tests/game/menus/ShopJourneyTest.cpp
  tests/game/menus/WholeLoopWindowTest.cpp
  tests/game/menus/consumables/ConsumablesTabsTest.cpp
  tests/game/progression/bank/PurchaseHelperTest.cpp
  tests/game/shell/SetupFaultsTest.cpp
  tests/game/shell/services/OutsideServicesLaunchTest.cpp
  tests/orrery/nodes/NodeTest.cpp
  tests/orrery/overlay/OverlayHostTest.cpp
  tests/orrery/sprites/BatchNodeTest.cpp
  tests/orrery/sprites/FrameCacheTest.cpp
  tests/platform/sound/AudioSessionTest.cpp
  tests/platform/views/StandInWebViewTest.cpp
  tests/platform/standins/StandInsTest.cpp
  tests/support/resets/PlatformResets.cpp
)
