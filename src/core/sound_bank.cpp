/*
 * Loads sounds from a table and plays them by key. The load functions fill one map of effects and
 * one of music streams, and the play functions look keys up there; only music still loads a
 * missing entry on demand. The two volumes are switches kept here and passed on to the audio
 * channels, so load must run before a key can be found.
 */
#include "core/sound_bank.h"

namespace zembrio::core {

SoundBank::SoundBank(engine::Audio& audio, bool isApple, bool isOldAndroid)
    : audio_(audio), isApple_(isApple), isOldAndroid_(isOldAndroid) {}

// Returns an empty string on success. If the table cannot be read, the error is returned before
// anything is loaded.
std::string SoundBank::load(const std::string& tablePath) {
  std::string error;
  auto table = assets::readSoundTable(tablePath, error);
  if (!table) return error;
  table_ = std::move(*table);
  for (const assets::SoundEntry& e : table_) {
    // Hover entries wait for the second loop, which loads them on every device whatever their
    // androidLoad says.
    if (e.hoverWorld) continue;
    const std::string& file = e.file(isApple_);
    if (e.kind == assets::SoundEntry::Kind::Music) {
      if (isApple_ || e.androidLoad == assets::SoundEntry::Load::Start)
        music_[e.key] = audio_.loadStream(file);
    } else if (isApple_ || e.androidLoad == assets::SoundEntry::Load::Start) {
      effects_[e.key] = audio_.loadSound(file);
    }
  }
  for (const assets::SoundEntry& e : table_) {
    if (e.hoverWorld) effects_[e.key] = audio_.loadSound(e.file(isApple_));
  }
  return {};
}

void SoundBank::loadMenuSounds() {
  for (const assets::SoundEntry& e : table_) {
    // Tests for the key, not the handle, so a file that gave an empty handle is not tried again.
    if (e.kind == assets::SoundEntry::Kind::Effect && !effects_.contains(e.key)) {
      effects_[e.key] = audio_.loadSound(e.file(isApple_));
    }
  }
}

engine::MusicStream SoundBank::music(std::string_view key) {
  if (auto it = music_.find(key); it != music_.end()) return it->second;
  for (const assets::SoundEntry& e : table_) {
    if (e.kind == assets::SoundEntry::Kind::Music && e.key == key) {
      return music_[e.key] = audio_.loadStream(e.file(isApple_));
    }
  }
  // An unknown key gives an empty stream and adds nothing to the map.
  return {};
}

engine::Sound SoundBank::effect(std::string_view key) const {
  auto it = effects_.find(key);
  return it == effects_.end() ? engine::Sound{} : it->second;
}

bool SoundBank::isLoaded(std::string_view key) const {
  return effects_.contains(key) || music_.contains(key);
}

bool SoundBank::playSound(std::string_view key) {
  lastEffectChannel_ = 0;
  if (sfxVolume_ == 0) return true;
  engine::Sound sound = effect(key);
  if (!sound) return true;
  played_.emplace_back(key);
  // Never channel 2, even for a loop's sound: that channel is the engine loop's alone.
  lastEffectChannel_ = audio_.play(sound);
  return true;
}

void SoundBank::playMusic(std::string_view key) {
  // Fetched before the channel is stopped, so a first load happens while the old track still
  // plays.
  engine::MusicStream stream = music(key);
  audio_.stop(engine::Audio::kMusicChannel);
  musicStarted_ = true;
  musicPlayed_.emplace_back(key);
  // With music off the track still starts, at volume 0, so setMusicVolume can bring it in later.
  audio_.setVolume(engine::Audio::kMusicChannel, static_cast<float>(musicVolume_));
  if (stream) audio_.play(stream, {.channel = engine::Audio::kMusicChannel, .loops = -1});
}

void SoundBank::playLoop(std::string_view key) {
  engine::Sound sound = effect(key);
  if (sound) loopsPlayed_.emplace_back(key);
  if (sound) audio_.play(sound, {.channel = engine::Audio::kEngineChannel, .loops = -1});
}

void SoundBank::setSfxVolume(int volume) {
  sfxVolume_ = volume ? 1 : 0;
  // Starts at the engine channel, which leaves the music on channel 1 alone.
  for (int c = engine::Audio::kEngineChannel; c <= engine::Audio::kChannelCount; ++c) {
    audio_.setVolume(c, static_cast<float>(sfxVolume_));
  }
}

void SoundBank::setMusicVolume(int volume) {
  musicVolume_ = volume ? 1 : 0;
  if (musicStarted_) audio_.setVolume(engine::Audio::kMusicChannel, static_cast<float>(musicVolume_));
}

}  // namespace zembrio::core
