/*
 * Plays sounds and music through SDL_mixer behind numbered handles and channels. Loading a
 * resource stores its decoded data under a new id, and playing looks that id up, so an unknown id
 * or an entry without data gives 0. Channel n here is mixer channel n - 1, and the mixer's
 * separate music output is joined to channel 1. Channel volumes and master levels live in this
 * object and are multiplied when applied, so they can be set before open() and take effect once it
 * succeeds.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zembrio::engine {

namespace {

// Rounds to the nearest mixer step: with a maximum of 128, 0.5 becomes 64, and anything above 1
// becomes 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Slot 0 is filled too but belongs to no channel, since channel numbers index the array directly
// from 1.
Audio::Audio(const Files& files) : files_(files) { volumes_.fill(1.0f); }

Audio::~Audio() {
  if (open_) {
    // Playback stops before the data it reads is freed, and the data is freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [id, chunk] : sounds_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  for (auto& [id, music] : streams_) {
    if (music) Mix_FreeMusic(music);
  }
  if (open_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::open() {
  if (open_) return true;
  if (!subsystemStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted_ = true;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // On failure subsystemStarted_ stays set, so a later open() tries the device again without
  // starting the subsystem twice, and the destructor still shuts it down.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannelCount);
  // Mixer channels 0 and 1 are our channels 1 and 2; "any free channel" starts at 3.
  Mix_ReserveChannels(kFirstEffectChannel - 1);
  // Hands the mixer the volumes that were stored while there was no device.
  for (int channel = 1; channel <= kChannelCount; ++channel) applyVolume(channel);
  return true;
}

template <class Data, class Decode>
std::uint32_t Audio::load(std::string_view name, std::map<std::uint32_t, Data*>& store, IdsByName& ids,
                          Decode&& decode) {
  // A known name returns before the file check and the decoding, so one file has one entry per
  // store.
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  if (!files_.exists(FileRoot::Resource, name)) return 0;
  // Without a device there is nothing to decode into, but the handle still stands
  // for the file, so the game behaves the same either way.
  Data* data = nullptr;
  if (open_) {
    data = decode(files_.resolve(FileRoot::Resource, name).c_str());
    if (!data) return 0;
  }
  // Sounds and streams share this counter, which starts at 1 and leaves 0 free to mean failure.
  std::uint32_t id = nextId_++;
  store[id] = data;
  ids.emplace(std::string(name), id);
  return id;
}

template <class Data, class Release>
void Audio::unload(std::uint32_t id, std::map<std::uint32_t, Data*>& store, IdsByName& ids, Release&& release) {
  auto it = store.find(id);
  if (it == store.end()) return;
  if (it->second) release(it->second);
  store.erase(it);
  // The name must go as well, or the next load of it would return the erased id instead of
  // decoding the file again.
  std::erase_if(ids, [&](const auto& entry) { return entry.second == id; });
}

Sound Audio::loadSound(std::string_view name) {
  return Sound{load(name, sounds_, soundIds_, [](const char* path) { return Mix_LoadWAV(path); })};
}

MusicStream Audio::loadStream(std::string_view name) {
  return MusicStream{load(name, streams_, streamIds_, [](const char* path) { return Mix_LoadMUS(path); })};
}

// Freeing halts whatever still plays the sound first.
void Audio::unload(Sound sound) { unload(sound.id, sounds_, soundIds_, Mix_FreeChunk); }

void Audio::unload(MusicStream stream) { unload(stream.id, streams_, streamIds_, Mix_FreeMusic); }

int Audio::play(Sound sound, PlayOptions options) {
  auto it = sounds_.find(sound.id);
  if (it == sounds_.end() || !it->second) return 0;
  if (options.channel != 0 && !validChannel(options.channel)) return 0;
  int loops = std::max(options.loops, -1);
  // The mixer takes -1 as "any free channel", and our channel 5 is its channel 4. Here loops
  // counts extra repeats, so 0 plays once.
  int mixed = Mix_PlayChannel(options.channel == 0 ? -1 : options.channel - 1, it->second, loops);
  if (mixed < 0) return 0;
  int channel = mixed + 1;
  // A flag left from an earlier sound on this channel would make isPaused() report the new one as
  // paused.
  paused_[channel] = false;
  applyVolume(channel);
  return channel;
}

int Audio::play(MusicStream stream, PlayOptions options) {
  auto it = streams_.find(stream.id);
  if (it == streams_.end() || !it->second) return 0;
  if (options.channel != 0 && options.channel != kMusicChannel) return 0;
  // The mixer counts plays, not repeats: 1 plays once.
  int loops = options.loops < 0 ? -1 : options.loops + 1;
  if (Mix_PlayMusic(it->second, loops) != 0) return 0;
  paused_[kMusicChannel] = false;
  applyVolume(kMusicChannel);
  return kMusicChannel;
}

template <class Fn>
void Audio::forChannels(int channel, Fn&& fn) {
  if (channel == kAllChannels) {
    for (int c = 1; c <= kChannelCount; ++c) fn(c);
  } else if (validChannel(channel)) {
    fn(channel);
  }
}

void Audio::applyVolume(int channel) {
  if (!open_) return;
  // Channel 1 covers two outputs, the music and mixer channel 0, so both get the volume; stop,
  // pause, resume and fadeOut pair them in the same way.
  if (channel == kMusicChannel) Mix_VolumeMusic(mixerVolume(volumes_[channel] * masterMusic_));
  float master = channel == kMusicChannel ? masterMusic_ : masterEffect_;
  Mix_Volume(channel - 1, mixerVolume(volumes_[channel] * master));
}

void Audio::setVolume(int channel, float volume) {
  forChannels(channel, [&](int c) {
    volumes_[c] = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(c);
  });
}

float Audio::volume(int channel) const { return validChannel(channel) ? volumes_[channel] : 0.0f; }

void Audio::setMasterEffectVolume(float volume) {
  masterEffect_ = std::clamp(volume, 0.0f, 1.0f);
  // Starts at channel 2 because channel 1 is scaled by the music master.
  for (int c = kEngineChannel; c <= kChannelCount; ++c) applyVolume(c);
}

void Audio::setMasterMusicVolume(float volume) {
  masterMusic_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolume(kMusicChannel);
}

void Audio::fadeOut(int channel, int milliseconds) {
  if (!open_) return;
  milliseconds = std::max(milliseconds, 0);
  forChannels(channel, [&](int c) {
    if (c == kMusicChannel) Mix_FadeOutMusic(milliseconds);
    Mix_FadeOutChannel(c - 1, milliseconds);
  });
}

void Audio::pause(int channel) {
  if (!open_) return;
  forChannels(channel, [&](int c) {
    // Idle channels are skipped, so their paused flag is not set with nothing to resume.
    if (!isPlaying(c)) return;
    if (c == kMusicChannel) Mix_PauseMusic();
    Mix_Pause(c - 1);
    paused_[c] = true;
  });
}

void Audio::resume(int channel) {
  if (!open_) return;
  forChannels(channel, [&](int c) {
    if (c == kMusicChannel) Mix_ResumeMusic();
    Mix_Resume(c - 1);
    paused_[c] = false;
  });
}

void Audio::stop(int channel) {
  if (!open_) return;
  forChannels(channel, [&](int c) {
    if (c == kMusicChannel) Mix_HaltMusic();
    Mix_HaltChannel(c - 1);
    paused_[c] = false;
  });
}

bool Audio::isPlaying(int channel) const {
  if (!open_ || !validChannel(channel)) return false;
  if (channel == kMusicChannel && Mix_PlayingMusic()) return true;
  // The mixer counts a paused channel as playing, which is what lets isPaused() combine its flag
  // with this result.
  return Mix_Playing(channel - 1) != 0;
}

// Kept here rather than asked of the mixer, which marks a pause by a time stamp and
// so misses one made in the first millisecond after start.
bool Audio::isPaused(int channel) const { return validChannel(channel) && paused_[channel] && isPlaying(channel); }

}  // namespace zembrio::engine
