// The game's sounds: effects and music streams by the key the game plays them with, and the
// two reserved channels (1 music, 2 the engine loop). Effects play on the lowest free channel
// from 3 to 32 and only while effects are on; channel 2 carries the engine loop alone. Apple
// devices load every sound at start-up; the Android set loads each when its table entry says
// ("androidLoad": at start-up, with the first main menu, or on first use).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound_table.h"
#include "engine/audio.h"

namespace zembrio::core {

class SoundBank {
 public:
  SoundBank(engine::Audio& audio, bool isApple, bool isOldAndroid);

  // Reads the sound table and loads what the start-up loads. An error names the table file.
  std::string load(const std::string& tablePath);
  // Loads the effects the first main menu loads on devices other than Apple devices.
  void loadMenuSounds();
  // Loads a music stream on its first use (the later in-game tracks on Android).
  engine::MusicStream music(std::string_view key);
  engine::Sound effect(std::string_view key) const;

  // `playSound`: once, on a free effect channel; nothing while effects are off or the sound is
  // not loaded. True when asked to play.
  bool playSound(std::string_view key);
  // The channel the last effect started on, 0 when it did not start.
  int lastEffectChannel() const { return lastEffectChannel_; }
  // Whether the sound of `key` is loaded (an effect or a music stream; a missing file counts
  // as loaded once it was asked for, its handle empty).
  bool isLoaded(std::string_view key) const;
  // Old Android devices play effects through the event-sound player.
  bool usesEventSoundPlayer() const { return !isApple_ && isOldAndroid_; }
  // Music on channel 1, looping, at the music volume; rewinds first.
  void playMusic(std::string_view key);
  // The engine loop (`carsound`, `carsoundff`, `hoversound`, `hoversoundff`) on channel 2.
  void playLoop(std::string_view key);
  void setSfxVolume(int volume);  // 1 on, 0 off: channels 2 to 32
  // Channel 1 once music has started; before that only the setting, which the first music
  // start applies.
  void setMusicVolume(int volume);
  int sfxVolume() const { return sfxVolume_; }
  int musicVolume() const { return musicVolume_; }
  bool musicChannelStarted() const { return musicStarted_; }  // `backgroundMusicChannel` set
  engine::Audio& audio() { return audio_; }
  // Every effect asked for, in order, for tests (whether or not a device plays it).
  const std::vector<std::string>& played() const { return played_; }
  // Every music stream and engine loop started, in order, for tests.
  const std::vector<std::string>& musicPlayed() const { return musicPlayed_; }
  const std::vector<std::string>& loopsPlayed() const { return loopsPlayed_; }

 private:
  engine::Audio& audio_;
  bool isApple_;
  bool isOldAndroid_;
  std::vector<assets::SoundEntry> table_;
  std::map<std::string, engine::Sound, std::less<>> effects_;
  std::map<std::string, engine::MusicStream, std::less<>> music_;
  std::vector<std::string> played_;
  std::vector<std::string> musicPlayed_;
  std::vector<std::string> loopsPlayed_;
  int sfxVolume_ = 1;
  int musicVolume_ = 1;
  bool musicStarted_ = false;
  int lastEffectChannel_ = 0;
};

}  // namespace zembrio::core
