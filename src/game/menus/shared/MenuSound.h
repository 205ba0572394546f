#pragma once
// The front end's way to its sounds through the game's sound front. A test may watch them
// instead: the observer gets one line per request ("play KEY GAIN", "loop KEY GAIN",
// "fade ID GAIN DURATION", "music KEY VOLUME", "stopAll") and answers a source id.
#include <functional>
#include <string>

namespace pello {

namespace MenuSound {
using Observer = std::function<unsigned(const std::string& line)>;

unsigned play(const std::string& key, float gain = 1.0f);
unsigned playLooped(const std::string& key, float gain = 1.0f);
void fadeTo(float gain, unsigned sourceId, float duration);
void playMusic(const std::string& key, float volume);
void stopAllSounds();
Observer setObserver(Observer observer);
} // namespace MenuSound

} // namespace pello
