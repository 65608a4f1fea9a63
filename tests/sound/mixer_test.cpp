/*
 * Loads the sound files named in the table, for both platforms, with the calls SDL_mixer has for
 * effects and for songs, so a format it cannot open fails here.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/sound_table.h"

namespace zembrio::soundgen {
namespace {

const std::filesystem::path kRes = ZEMBRIO_RES_DIR;

// The game plays these through SDL_mixer: effects as chunks, music as streams.
TEST(MixerPlaysTheFiles, EveryEffectAsAChunkAndEveryLoopAsAStream) {
  // The dummy driver needs no sound card; the 0 leaves a driver already set in the environment in
  // place.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  std::string error;
  const auto entries =
      assets::readSoundTable(std::filesystem::path(ZEMBRIO_SOURCE_DIR) / "assets" / "sounds.json", error);
  ASSERT_TRUE(entries) << error;
  for (const auto& e : *entries) {
    for (const auto& path : {e.apple, e.android}) {
      const auto file = (kRes / path).string();
      if (e.kind == assets::SoundEntry::Kind::Effect) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
      } else {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
        if (music) {
          // Mix_MusicDuration gives a negative number when it cannot tell the length, so that
          // fails as well.
          EXPECT_GE(Mix_MusicDuration(music), 20.0) << file;
          Mix_FreeMusic(music);
        }
      }
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
}

}  // namespace
}  // namespace zembrio::soundgen
