#include "music.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "voices.h"

namespace zembrio::soundgen {

namespace {

constexpr int kStepsPerBar = 16;

enum class Comp { PianoStabs, MarimbaArp, PluckArp, PluckStabs, PianoLong };
enum class Lead { Soft, Bell, Marimba, Pluck };

// One song. Patterns are one bar of sixteenth steps: 'x' plays, '.' rests; a bass
// pattern names the note instead: R root, F fifth, O octave, A a step below the next
// chord's root, '-' holds the previous note.
struct Song {
  double bpm;
  int bars;
  int root;                      // MIDI note of the key's tonic near middle C
  std::vector<int> scale;        // semitones of the mode
  std::vector<int> progression;  // chord roots as scale degrees, one per bar, repeating
  const char* kick;
  const char* snare;
  const char* hat;
  const char* shaker;
  const char* bass;
  const char* comp;
  Comp compVoice;
  bool pad;
  Lead lead;
  Lead answer;   // plays the B phrases
  int density;   // 0 sparse .. 2 busy
  double swing;  // delay of every second sixteenth, as a part of a step
  double room;   // reverb send
  std::uint64_t seed;
  const char* form;  // one letter per two-bar phrase; an apostrophe marks a variant
};

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kLydian = {0, 2, 4, 6, 7, 9, 11};

const std::map<std::string, Song, std::less<>>& songs() {
  static const std::map<std::string, Song, std::less<>> table = {
      // Bright and bouncy: the first thing a player hears.
      {"titleMusic",
       {.bpm = 120,
        .bars = 16,
        .root = 60,
        .scale = kMajor,
        .progression = {0, 4, 5, 3, 0, 4, 3, 4},
        .kick = "x.....x.x.......",
        .snare = "....x.......x...",
        .hat = "x.x.x.x.x.x.x.x.",
        .shaker = "..x...x...x...x.",
        .bass = "R..R..F.R..O..F.",
        .comp = "..x...x...x...x.",
        .compVoice = Comp::PianoStabs,
        .pad = false,
        .lead = Lead::Soft,
        .answer = Lead::Bell,
        .density = 2,
        .swing = 0.0,
        .room = 0.22,
        .seed = 11,
        .form = "AA'BB'AA'BA"}},
      // An easy stroll over the islands.
      {"menuMusic",
       {.bpm = 100,
        .bars = 12,
        .root = 65,
        .scale = kMajor,
        .progression = {0, 5, 1, 4},
        .kick = "x.......x.....x.",
        .snare = "....x.......x...",
        .hat = "................",
        .shaker = "x.x.x.x.x.x.x.x.",
        .bass = "R...F...O...A...",
        .comp = "x.x.x.x.x.x.x.x.",
        .compVoice = Comp::MarimbaArp,
        .pad = true,
        .lead = Lead::Bell,
        .answer = Lead::Marimba,
        .density = 0,
        .swing = 0.18,
        .room = 0.3,
        .seed = 23,
        .form = "AA'BB'AA"}},
      // Calm and even, to think along with.
      {"gameMusic",
       {.bpm = 96,
        .bars = 12,
        .root = 55,
        .scale = kMajor,
        .progression = {0, 3, 5, 4},
        .kick = "x.....x...x.....",
        .snare = "....x.......x...",
        .hat = "x.xxx.xxx.xxx.xx",
        .shaker = "................",
        .bass = "R.....R.F...R...",
        .comp = "x.x.x.x.x.x.x.x.",
        .compVoice = Comp::PluckArp,
        .pad = true,
        .lead = Lead::Marimba,
        .answer = Lead::Bell,
        .density = 0,
        .swing = 0.1,
        .room = 0.25,
        .seed = 37,
        .form = "AA'BB'AA"}},
      // Curious, a little mysterious, for the trickier islands.
      {"gameMusic2",
       {.bpm = 90,
        .bars = 12,
        .root = 57,
        .scale = kDorian,
        .progression = {0, 3, 0, 6},
        .kick = "x.......x..x....",
        .snare = "....x.......x...",
        .hat = "..x...x...x...x.",
        .shaker = "x.x.x.x.x.x.x.x.",
        .bass = "R..R....F..R....",
        .comp = "x.......x.......",
        .compVoice = Comp::PianoLong,
        .pad = true,
        .lead = Lead::Soft,
        .answer = Lead::Marimba,
        .density = 1,
        .swing = 0.12,
        .room = 0.3,
        .seed = 41,
        .form = "AA'BB'AA"}},
      // Breezy and sunny, a touch faster.
      {"gameMusic3",
       {.bpm = 108,
        .bars = 16,
        .root = 62,
        .scale = kMajor,
        .progression = {0, 3, 1, 4},
        .kick = "x..x..x...x.....",
        .snare = "....x.......x...",
        .hat = "x.x.x.x.x.x.x.x.",
        .shaker = "..x...x...x...x.",
        .bass = "R.R...R.F.R...O.",
        .comp = "x..x..x..x..x.x.",
        .compVoice = Comp::PluckStabs,
        .pad = true,
        .lead = Lead::Pluck,
        .answer = Lead::Soft,
        .density = 1,
        .swing = 0.0,
        .room = 0.22,
        .seed = 53,
        .form = "AA'BB'AA'BA"}},
      // Floating and dreamy, for the hover world.
      {"gameMusic4",
       {.bpm = 104,
        .bars = 16,
        .root = 63,
        .scale = kLydian,
        .progression = {0, 1, 5, 4},
        .kick = "x.........x.....",
        .snare = "........x.......",
        .hat = "xxxxxxxxxxxxxxxx",
        .shaker = "................",
        .bass = "R-----R---F---O-",
        .comp = "xxxxxxxxxxxxxxxx",
        .compVoice = Comp::PluckArp,
        .pad = true,
        .lead = Lead::Bell,
        .answer = Lead::Soft,
        .density = 0,
        .swing = 0.0,
        .room = 0.38,
        .seed = 67,
        .form = "AA'BB'AA'BA"}},
  };
  return table;
}

struct Clock {
  long total;  // samples in the loop
  int steps;
  double swing;
  long at(int step) const {
    const double len = static_cast<double>(total) / steps;
    double t = step * len;
    if (step % 2 == 1) t += swing * len;
    return static_cast<long>(std::llround(t));
  }
  double stepSeconds(double rate) const { return static_cast<double>(total) / steps / rate; }
};

class Renderer {
 public:
  Renderer(const Song& song, double rate) : s_(song), rate_(rate), rng_(song.seed) {
    const double seconds = song.bars * 4 * 60.0 / song.bpm;
    clock_ = {static_cast<long>(std::llround(seconds * rate)), song.bars * kStepsPerBar, song.swing};
    dry_ = Stereo(static_cast<std::size_t>(clock_.total));
    send_ = Stereo(dry_.size());
  }

  Stereo render() {
    drums();
    bass();
    comp();
    if (s_.pad) pads();
    melody();
    Stereo room = reverb(send_, rate_, 0.75, 0.5, true);
    const auto roomLevel = static_cast<float>(s_.room * 2.5);
    for (std::size_t i = 0; i < dry_.size(); ++i) {
      dry_.left[i] += send_.left[i] + roomLevel * room.left[i];
      dry_.right[i] += send_.right[i] + roomLevel * room.right[i];
    }
    master(dry_, rate_, kMusicLoudnessDb, -1.0, kMusicWindowMs);
    return std::move(dry_);
  }

 private:
  // Mixes a voice at a step; `wet` goes through the room. Everything wraps at the end.
  void put(const Mono& voice, int step, float gain, float pan, double wet) {
    const long at = clock_.at(step);
    mixInto(dry_, voice, at, gain * static_cast<float>(1.0 - wet), pan, true);
    mixInto(send_, voice, at, gain * static_cast<float>(wet), pan, true);
  }

  int chordAt(int step) const {
    const int bar = step / kStepsPerBar;
    return s_.progression[bar % s_.progression.size()];
  }
  double note(int octaveRoot, int degree) const {
    const int n = static_cast<int>(s_.scale.size());
    const int octave = degree >= 0 ? degree / n : (degree - n + 1) / n;
    return octaveRoot + 12 * octave + s_.scale[degree - octave * n];
  }
  static bool hit(const char* pattern, int step) { return pattern[step % kStepsPerBar] != '.'; }

  // The form split into its phrases: "AA'B" gives A, A', B.
  std::vector<std::string> phraseLabels() const {
    const std::string form = s_.form;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < form.size(); ++i) {
      std::string label(1, form[i]);
      if (i + 1 < form.size() && form[i + 1] == '\'') label += form[++i];
      labels.push_back(label);
    }
    return labels;
  }

  // The B phrases lighten the beat, so a loop heard for minutes keeps breathing.
  bool lightBar(int step) const {
    const auto labels = phraseLabels();
    const auto phrase = static_cast<std::size_t>(step / (2 * kStepsPerBar));
    return phrase < labels.size() && labels[phrase][0] == 'B';
  }

  void drums() {
    const Mono k = kick(rate_, 1.0), sn = snare(rate_, 5), rm = rim(rate_);
    const Mono hats[] = {hat(rate_, 7, false), hat(rate_, 8, false), hat(rate_, 9, false)};
    const Mono open = hat(rate_, 10, true);
    const Mono shakes[] = {shaker(rate_, 11), shaker(rate_, 12)};
    const bool softSnare = s_.density == 0;
    for (int step = 0; step < clock_.steps; ++step) {
      const int inBar = step % kStepsPerBar;
      const bool lastBar = step / kStepsPerBar == s_.bars - 1;
      const float accent = inBar % 4 == 0 ? 1.0f : 0.75f;
      const bool light = lightBar(step);
      if (hit(s_.kick, step) && (!light || inBar == 0)) put(k, step, 0.42f, 0.0f, 0.0);
      if (hit(s_.snare, step)) put(softSnare ? rm : sn, step, softSnare ? 0.35f : 0.3f, 0.05f, 0.15);
      // A small turnaround in the last bar leads back into the top of the loop.
      if (lastBar && inBar >= 12 && !softSnare) put(sn, step, 0.08f + 0.05f * (inBar - 12), 0.05f, 0.15);
      if (hit(s_.hat, step)) {
        const float g = (0.16f + 0.05f * static_cast<float>(rng_.uniform())) * accent;
        put(hats[rng_.below(3)], step, light ? g * 0.6f : g, 0.35f, 0.1);
      }
      if (inBar == 14 && s_.density >= 1 && (step / kStepsPerBar) % 2 == 1)
        put(open, step, 0.12f, 0.35f, 0.2);
      if (hit(s_.shaker, step)) put(shakes[rng_.below(2)], step, 0.2f * accent, -0.4f, 0.1);
    }
  }

  void bass() {
    const int low = s_.root - 24;
    for (int step = 0; step < clock_.steps; ++step) {
      const char c = s_.bass[step % kStepsPerBar];
      if (c == '.' || c == '-') continue;
      int chord = chordAt(step);
      if (chord >= 5) chord -= 7;  // keep the bass low and close
      const int next = chordAt((step / kStepsPerBar + 1) * kStepsPerBar);
      double n = c == 'R'   ? note(low, chord)
                 : c == 'F' ? note(low, chord + 4)
                 : c == 'O' ? note(low, chord) + 12
                            : note(low, (next >= 5 ? next - 7 : next) - 1);
      if (c == 'F' && n > low + 12) n -= 12;
      int held = 1;
      while (held < kStepsPerBar && s_.bass[(step + held) % kStepsPerBar] == '-') ++held;
      const double len = clock_.stepSeconds(rate_) * std::max(held, 2) * 0.9;
      put(pluckBass(rate_, midiToHz(n), len), step, 0.5f, 0.0f, 0.05);
    }
  }

  std::vector<double> voicing(int step) const {
    // Chord tones folded into one octave just below the melody, so the harmony moves
    // smoothly instead of jumping with each root.
    const int chord = chordAt(step);
    std::vector<double> notes;
    for (const int k : {0, 2, 4}) {
      double n = note(s_.root, chord + k);
      while (n >= s_.root + 7) n -= 12;
      while (n < s_.root - 5) n += 12;
      notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  void comp() {
    const double step = clock_.stepSeconds(rate_);
    int arp = 0;
    for (int i = 0; i < clock_.steps; ++i) {
      if (!hit(s_.comp, i)) continue;
      const auto chord = voicing(i);
      switch (s_.compVoice) {
        case Comp::PianoStabs:
          for (const double n : chord)
            put(electricPiano(rate_, midiToHz(n), step * 1.5), i, 0.2f, -0.25f, 0.3);
          break;
        case Comp::PianoLong:
          for (const double n : chord) put(electricPiano(rate_, midiToHz(n), step * 7), i, 0.2f, -0.2f, 0.35);
          break;
        case Comp::PluckStabs:
          for (const double n : chord) put(pluck(rate_, midiToHz(n + 12), step), i, 0.8f, -0.3f, 0.3);
          break;
        case Comp::MarimbaArp:
        case Comp::PluckArp: {
          // Up and down through the chord, an octave up on the way.
          static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
          const int k = kOrder[arp++ % 6];
          const double n = k == 3 ? chord[0] + 12 : chord[k];
          // A sixteenth arpeggio plays twice the notes of an eighth one, at the same level.
          const int perBar = static_cast<int>(std::count(s_.comp, s_.comp + kStepsPerBar, 'x'));
          const auto busy = static_cast<float>(std::sqrt(8.0 / std::max(perBar, 8)));
          if (s_.compVoice == Comp::MarimbaArp) {
            put(marimba(rate_, midiToHz(n + 12), step * 2), i, 0.28f * busy, 0.3f, 0.35);
          } else {
            put(pluck(rate_, midiToHz(n + 12), step), i, 1.3f * busy, 0.3f, 0.35);
          }
          break;
        }
      }
    }
  }

  void pads() {
    const double barSeconds = clock_.stepSeconds(rate_) * kStepsPerBar;
    for (int bar = 0; bar < s_.bars; ++bar) {
      for (const double n : voicing(bar * kStepsPerBar)) {
        put(pad(rate_, midiToHz(n), barSeconds * 0.92), bar * kStepsPerBar, 0.22f, (n - s_.root) * 0.04f,
            0.5);
      }
    }
  }

  struct Note {
    int start;  // step inside the phrase
    int length;
    int move;  // scale steps from the previous note
  };

  // A two-bar phrase: a rhythm and a contour; the pitches are fitted to the chords
  // under it when played, so a phrase repeated over other chords becomes a sequence.
  std::vector<Note> makePhrase(Rng& rng) const {
    static const std::vector<std::vector<std::pair<int, int>>> kBars[] = {
        // sparse
        {{{0, 8}, {8, 8}}, {{0, 6}, {6, 2}, {8, 8}}, {{0, 4}, {4, 4}, {8, 8}}, {{2, 6}, {8, 8}}},
        // medium
        {{{0, 4}, {4, 2}, {6, 2}, {8, 8}},
         {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
         {{0, 2}, {2, 2}, {4, 4}, {10, 2}, {12, 4}},
         {{2, 2}, {4, 2}, {6, 2}, {8, 8}}},
        // busy
        {{{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
         {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
         {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
         {{0, 2}, {2, 4}, {6, 2}, {8, 6}, {14, 2}}},
    };
    static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 3, -3, 0, 1, -1};
    const auto& bars = kBars[std::clamp(s_.density, 0, 2)];
    std::vector<Note> notes;
    for (int half = 0; half < 2; ++half) {
      // The second bar of a phrase breathes out: it never takes the busiest rhythm.
      const auto& rhythm = bars[rng.below(half == 0 ? 4 : 3)];
      for (const auto& [start, length] : rhythm) {
        notes.push_back({half * kStepsPerBar + start, length, kMoves[rng.below(11)]});
      }
    }
    return notes;
  }

  int snapToChord(int degree, int step) const {
    const int chord = chordAt(step);
    int best = degree, bestDistance = 99;
    for (int d = degree - 3; d <= degree + 3; ++d) {
      const int rel = ((d - chord) % 7 + 7) % 7;
      if ((rel == 0 || rel == 2 || rel == 4) && std::abs(d - degree) < bestDistance) {
        best = d;
        bestDistance = std::abs(d - degree);
      }
    }
    return best;
  }

  void melody() {
    std::map<std::string, std::vector<Note>> phrases;
    const auto labels = phraseLabels();
    for (const auto& label : labels) {
      if (phrases.contains(label)) continue;
      if (label.size() == 2 && phrases.contains(label.substr(0, 1))) {
        // A variant keeps the first bar of its phrase and answers it with a new second.
        auto notes = phrases[label.substr(0, 1)];
        Rng rng(s_.seed * 31 + static_cast<unsigned char>(label[0]));
        auto fresh = makePhrase(rng);
        notes.erase(std::remove_if(notes.begin(), notes.end(), [](const Note& n) { return n.start >= 16; }),
                    notes.end());
        for (const auto& n : fresh) {
          if (n.start >= 16) notes.push_back(n);
        }
        phrases[label] = notes;
      } else {
        Rng rng(s_.seed * 17 + static_cast<unsigned char>(label[0]));
        phrases[label] = makePhrase(rng);
      }
    }
    const double step = clock_.stepSeconds(rate_);
    const int melodyRoot = s_.root + 12;
    int degree = 2;
    for (std::size_t p = 0; p < labels.size(); ++p) {
      const auto& notes = phrases[labels[p]];
      const bool answer = labels[p][0] == 'B';
      const bool last = p + 1 == labels.size();
      for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& n = notes[i];
        const int at = static_cast<int>(p) * 2 * kStepsPerBar + n.start;
        // The contour turns back before it drifts out of the singing range.
        const int move = (degree >= 6 && n.move > 0) || (degree <= 0 && n.move < 0) ? -n.move : n.move;
        degree = std::clamp(degree + move, -1, 8);
        if (n.start % 4 == 0) degree = snapToChord(degree, at);
        // The loop's last phrase comes home to the tonic, so the top of the loop follows.
        if (last && i + 1 == notes.size()) degree = degree > 3 ? 7 : 0;
        play(answer ? s_.answer : s_.lead, note(melodyRoot, degree), at, n.length * step * 0.95, answer);
      }
    }
  }

  void play(Lead voice, double midi, int step, double seconds, bool answer) {
    const double f = midiToHz(midi);
    const float pan = answer ? 0.2f : -0.05f;
    switch (voice) {
      case Lead::Soft:
        put(softLead(rate_, f, seconds, 1.0), step, 0.5f, pan, 0.3);
        break;
      case Lead::Bell:
        put(bell(rate_, f, seconds, 0.5), step, 0.4f, pan, 0.4);
        break;
      case Lead::Marimba:
        put(marimba(rate_, f, seconds), step, 0.65f, pan, 0.35);
        break;
      case Lead::Pluck:
        put(pluck(rate_, f, seconds), step, 0.55f, pan, 0.3);
        break;
    }
  }

  const Song& s_;
  double rate_;
  Rng rng_;
  Clock clock_{};
  Stereo dry_, send_;
};

}  // namespace

const std::vector<std::string>& musicKeys() {
  static const std::vector<std::string> keys = keysOf(songs());
  return keys;
}

Stereo renderMusic(std::string_view key, double rate) {
  const auto it = songs().find(key);
  if (it == songs().end()) return Stereo{};
  return Renderer(it->second, rate).render();
}

double musicSeconds(std::string_view key) {
  const auto it = songs().find(key);
  return it == songs().end() ? 0.0 : it->second.bars * 4 * 60.0 / it->second.bpm;
}

}  // namespace zembrio::soundgen
