#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zembrio::engine {

namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

Audio::Audio(const Files& files) : files_(files) { volumes_.fill(1.0f); }

Audio::~Audio() {
  if (open_) {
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
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannelCount);
  // Mixer channels 0 and 1 are our channels 1 and 2; "any free channel" starts at 3.
  Mix_ReserveChannels(kFirstEffectChannel - 1);
  for (int channel = 1; channel <= kChannelCount; ++channel) applyVolume(channel);
  return true;
}

Sound Audio::loadSound(std::string_view name) {
  if (auto it = soundIds_.find(name); it != soundIds_.end()) return Sound{it->second};
  if (!files_.exists(FileRoot::Resource, name)) return {};
  Mix_Chunk* chunk = nullptr;
  if (open_) {
    chunk = Mix_LoadWAV(files_.resolve(FileRoot::Resource, name).c_str());
    if (!chunk) return {};
  }
  std::uint32_t id = nextId_++;
  sounds_[id] = chunk;
  soundIds_.emplace(std::string(name), id);
  return Sound{id};
}

MusicStream Audio::loadStream(std::string_view name) {
  if (auto it = streamIds_.find(name); it != streamIds_.end()) return MusicStream{it->second};
  if (!files_.exists(FileRoot::Resource, name)) return {};
  Mix_Music* music = nullptr;
  if (open_) {
    music = Mix_LoadMUS(files_.resolve(FileRoot::Resource, name).c_str());
    if (!music) return {};
  }
  std::uint32_t id = nextId_++;
  streams_[id] = music;
  streamIds_.emplace(std::string(name), id);
  return MusicStream{id};
}

void Audio::unload(Sound sound) {
  auto it = sounds_.find(sound.id);
  if (it == sounds_.end()) return;
  // Mix_FreeChunk halts every channel still playing it first.
  if (it->second) Mix_FreeChunk(it->second);
  sounds_.erase(it);
  std::erase_if(soundIds_, [&](const auto& entry) { return entry.second == sound.id; });
}

void Audio::unload(MusicStream stream) {
  auto it = streams_.find(stream.id);
  if (it == streams_.end()) return;
  if (it->second) Mix_FreeMusic(it->second);
  streams_.erase(it);
  std::erase_if(streamIds_, [&](const auto& entry) { return entry.second == stream.id; });
}

int Audio::play(Sound sound, PlayOptions options) {
  auto it = sounds_.find(sound.id);
  if (it == sounds_.end() || !it->second) return 0;
  if (options.channel != 0 && !validChannel(options.channel)) return 0;
  int loops = std::max(options.loops, -1);
  int mixed = Mix_PlayChannel(options.channel == 0 ? -1 : options.channel - 1, it->second, loops);
  if (mixed < 0) return 0;
  int channel = mixed + 1;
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
  musicPaused_ = false;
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
    if (c == kMusicChannel && Mix_PlayingMusic()) {
      Mix_PauseMusic();
      musicPaused_ = true;
    }
    Mix_Pause(c - 1);
  });
}

void Audio::resume(int channel) {
  if (!open_) return;
  forChannels(channel, [&](int c) {
    if (c == kMusicChannel && musicPaused_) {
      Mix_ResumeMusic();
      musicPaused_ = false;
    }
    Mix_Resume(c - 1);
  });
}

void Audio::stop(int channel) {
  if (!open_) return;
  forChannels(channel, [&](int c) {
    if (c == kMusicChannel) {
      Mix_HaltMusic();
      musicPaused_ = false;
    }
    Mix_HaltChannel(c - 1);
  });
}

bool Audio::isPlaying(int channel) const {
  if (!open_ || !validChannel(channel)) return false;
  if (channel == kMusicChannel && Mix_PlayingMusic()) return true;
  return Mix_Playing(channel - 1) != 0;
}

bool Audio::isPaused(int channel) const {
  if (!open_ || !validChannel(channel)) return false;
  if (channel == kMusicChannel && musicPaused_) return true;
  return Mix_Paused(channel - 1) != 0;
}

}  // namespace zembrio::engine
