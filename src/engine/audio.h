#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/files.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace zembrio::engine {

// Weak handles: an id the mixer looks up, so a handle kept past an unload plays
// nothing instead of touching freed sound data. Id 0 is "no sound".
struct Sound {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};
struct MusicStream {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct PlayOptions {
  int channel = 0;  // 0: the first free effect channel
  int loops = 0;    // extra repeats; -1 repeats until stopped
};

// Numbered channels: 1 plays music streams, 2 is kept for the engine loop, 3 and up
// take effects. Without an audio device everything still answers, silently, so
// the game runs the same headless.
class Audio {
 public:
  static constexpr int kMusicChannel = 1;
  static constexpr int kEngineChannel = 2;
  static constexpr int kFirstEffectChannel = 3;
  static constexpr int kChannelCount = 32;
  static constexpr int kAllChannels = 0;

  explicit Audio(const Files& files);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // False when no device could be opened; the object then stays silent.
  bool open();
  bool hasDevice() const { return open_; }

  // A missing or unreadable file gives an empty handle. Loading a name twice gives
  // the same handle.
  Sound loadSound(std::string_view name);
  MusicStream loadStream(std::string_view name);
  void unload(Sound sound);
  void unload(MusicStream stream);

  // The channel the effect plays on, 0 when it does not play (silent, no free
  // channel, empty handle).
  int play(Sound sound, PlayOptions options = {});
  // Streams play on the music channel only.
  int play(MusicStream stream, PlayOptions options = {});

  // Per-channel volume from 0 to 1; kAllChannels sets every channel.
  void setVolume(int channel, float volume);
  float volume(int channel) const;
  // Scales every effect channel (2 and up) and the music channel respectively.
  void setMasterEffectVolume(float volume);
  void setMasterMusicVolume(float volume);
  float masterEffectVolume() const { return masterEffect_; }
  float masterMusicVolume() const { return masterMusic_; }

  void fadeOut(int channel, int milliseconds);
  void pause(int channel = kAllChannels);
  void resume(int channel = kAllChannels);
  void stop(int channel = kAllChannels);
  bool isPlaying(int channel) const;
  bool isPaused(int channel) const;

 private:
  static bool validChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }
  void applyVolume(int channel);
  template <class Fn>
  void forChannels(int channel, Fn&& fn);
  using IdsByName = std::map<std::string, std::uint32_t, std::less<>>;
  template <class Data, class Decode>
  std::uint32_t load(std::string_view name, std::map<std::uint32_t, Data*>& store, IdsByName& ids, Decode&& decode);
  template <class Data, class Release>
  void unload(std::uint32_t id, std::map<std::uint32_t, Data*>& store, IdsByName& ids, Release&& release);

  const Files& files_;
  bool open_ = false;
  bool subsystemStarted_ = false;
  std::uint32_t nextId_ = 1;
  std::map<std::uint32_t, Mix_Chunk*> sounds_;
  std::map<std::uint32_t, _Mix_Music*> streams_;
  IdsByName soundIds_;
  IdsByName streamIds_;
  std::array<float, kChannelCount + 1> volumes_{};
  float masterEffect_ = 1.0f;
  float masterMusic_ = 1.0f;
  std::array<bool, kChannelCount + 1> paused_{};
};

}  // namespace zembrio::engine
