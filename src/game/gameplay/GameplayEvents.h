#pragma once
// Every notification name that the run and its progression post or observe, and the keys of
// their user-info dictionaries. Missions, tutorial screens, achievements and leaderboards count
// these names as their enciphered tables give them, so the strings must stay exactly as they are.
// Each constant is named after its own text.

namespace pello::events {

// The level and the physics world.
inline constexpr const char* levelLoadComplete = "levelLoadComplete";
inline constexpr const char* playModeChanged = "playModeChanged";
inline constexpr const char* levelAfterLoadComplete = "levelAfterLoadComplete";
inline constexpr const char* levelUnloadStarted = "levelUnloadStarted";
inline constexpr const char* physicsJointImplicitDeletion = "physicsJointImplicitDeletion";
inline constexpr const char* physicsFixtureImplicitDeletion = "physicsFixtureImplicitDeletion";

// Travel, towers and lifts.
inline constexpr const char* PASSED_BY_TOWER = "PASSED_BY_TOWER";
inline constexpr const char* TOWER_LEFT_SCREEN = "TOWER_LEFT_SCREEN";
inline constexpr const char* TRAVEL_NOTDJ = "TRAVEL_NOTDJ";
inline constexpr const char* TRAVEL_NOTLIFT = "TRAVEL_NOTLIFT";
inline constexpr const char* TRAVEL_5000 = "TRAVEL_5000";
inline constexpr const char* TRAVEL_LIFT = "TRAVEL_LIFT";
inline constexpr const char* TRAVEL_AIR = "TRAVEL_AIR";
inline constexpr const char* TRAVEL_TOTAL = "TRAVEL_TOTAL";
inline constexpr const char* LANDED_ON_DIFFERENT_TOWER = "LANDED_ON_DIFFERENT_TOWER";
inline constexpr const char* LIFT_RAISE_TUTORIAL = "LIFT_RAISE_TUTORIAL";
inline constexpr const char* LIFT_RAISE = "LIFT_RAISE";
inline constexpr const char* LIFT_LOWER_TUTORIAL = "LIFT_LOWER_TUTORIAL";
inline constexpr const char* LAND_PERFECT = "LAND_PERFECT";
inline constexpr const char* LAND_NORMAL = "LAND_NORMAL";
inline constexpr const char* LANDED_ON_TOWER = "LANDED_ON_TOWER";
inline constexpr const char* MAX_LIFT_HEIGHT = "MAX_LIFT_HEIGHT";
inline constexpr const char* ET_DESTROYED = "ET_DESTROYED";

// The player.
inline constexpr const char* CAN_JUMP = "CAN_JUMP";
inline constexpr const char* JUMP = "JUMP";
inline constexpr const char* DOUBLE_JUMP = "DOUBLE_JUMP";
inline constexpr const char* LIFT_ROLL = "LIFT_ROLL";
inline constexpr const char* BOOST_END = "BOOST_END";
inline constexpr const char* COLLECT_COIN = "COLLECT_COIN";
inline constexpr const char* COLLECT_JEWEL = "COLLECT_JEWEL";
inline constexpr const char* DIE_ANY = "DIE_ANY";
inline constexpr const char* DIE_TRUE = "DIE_TRUE";
inline constexpr const char* END_RUN = "END_RUN";
inline constexpr const char* DIE_APE = "DIE_APE";
inline constexpr const char* DIE_ET = "DIE_ET";
inline constexpr const char* DIE_ELECTRIC = "DIE_ELECTRIC";
inline constexpr const char* DIE_FALL = "DIE_FALL";

// Hazards.
inline constexpr const char* GRAZE_APE = "GRAZE_APE";
inline constexpr const char* BULLSEYE = "BULLSEYE";
inline constexpr const char* HAZARD_DESTROYED = "HAZARD_DESTROYED";

// Awards and combos.
inline constexpr const char* COLLECT_REWARD = "COLLECT_REWARD";
inline constexpr const char* END_STREAK = "END_STREAK";
inline constexpr const char* COMBO_STREAK = "COMBO_STREAK";
inline constexpr const char* COMBO_X = "COMBO_X";

// Consumables.
inline constexpr const char* USE_CONSUMABLE = "USE_CONSUMABLE";
inline constexpr const char* USE_BOOST = "USE_BOOST";
inline constexpr const char* USE_MAGNET = "USE_MAGNET";
inline constexpr const char* USE_JEWELBOX = "USE_JEWELBOX";
inline constexpr const char* USE_AMPLIFIER = "USE_AMPLIFIER";
inline constexpr const char* USE_REVIVE = "USE_REVIVE";

// Missions, pause and tutorial.
inline constexpr const char* MISSION_COMPLETE = "MISSION_COMPLETE";
inline constexpr const char* USE_SKIP = "USE_SKIP";
inline constexpr const char* RESTART = "RESTART";
inline constexpr const char* FINISHED_TUTORIAL = "FINISHED_TUTORIAL";
inline constexpr const char* tutorialEnd = "tutorialEnd";
inline constexpr const char* PLAYER_DIED_TUTORIAL = "PLAYER_DIED_TUTORIAL";
inline constexpr const char* BREAK_DYNAMIC_TOWER = "BREAK_DYNAMIC_TOWER";

// Posted elsewhere and observed or counted by the run's parts.
inline constexpr const char* DefaultVariablesChanged = "DefaultVariablesChanged";
inline constexpr const char* suitChangeNotification = "suitChangeNotification";
inline constexpr const char* submitGameCenter = "submitGameCenter";
inline constexpr const char* PostmanUnreadMessageNrChanged = "PostmanUnreadMessageNrChanged";
inline constexpr const char* PostmanAvailabilityChanged = "PostmanAvailabilityChanged";
inline constexpr const char* START_RUN = "START_RUN";
inline constexpr const char* COMBINED_SCORE = "COMBINED_SCORE";
inline constexpr const char* COINS_TOTAL = "COINS_TOTAL";
inline constexpr const char* COIN_OVERRUN = "COIN_OVERRUN";
inline constexpr const char* BEAT_SCORE = "BEAT_SCORE";
inline constexpr const char* PLAYER_LEVEL_CHANGED = "PLAYER_LEVEL_CHANGED";

// The run's background passed a seam and handed on a theme ({"value": the theme}); for traces.
inline constexpr const char* parallaxThemeChanged = "parallaxThemeChanged";

} // namespace pello::events

namespace pello::eventKeys {

inline constexpr const char* value = "value";
inline constexpr const char* type = "type";
inline constexpr const char* consumable = "consumable";
inline constexpr const char* tower = "tower";
inline constexpr const char* coins = "coins";
inline constexpr const char* suitId = "suitId";
inline constexpr const char* gapToNextTower = "gapToNextTower";
inline constexpr const char* joint = "joint";
inline constexpr const char* fixture = "fixture";

} // namespace pello::eventKeys
