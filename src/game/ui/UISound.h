#pragma once
// The toolkit's way to its sounds: effects by resource key through the game's sound front. A test
// or a tool may watch them instead (no sound device is touched while an observer is set).
#include <functional>
#include <string>

namespace pello {

namespace UISound {
// Gets "play" or "stop" and the key (the source id as text for "stop"); answers the source id.
using Observer = std::function<unsigned(const std::string& event, const std::string& key)>;

unsigned play(const std::string& key);
unsigned playLooped(const std::string& key, float gain);
void stop(unsigned sourceId);
// Answers the previous observer; an empty one restores the sound front.
Observer setObserver(Observer observer);
} // namespace UISound

} // namespace pello
