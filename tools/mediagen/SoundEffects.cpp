#include "tools/mediagen/SoundEffects.h"

#include <QString>
#include <cmath>
#include <cstdio>

#include "platform/WaveFile.h"
#include "tools/mediagen/Track.h"

namespace cizhen::mediagen {

namespace {

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Semitone offsets from A4 for the notes used below.
constexpr int C4 = -9, E4 = -5, G4 = -2, A4 = 0, B4 = 2;
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19;

// A new game: a rising C major arpeggio, doubled an octave up, that rings out on its top note.
Track newGameSound() {
  Track t(0.8);
  const int melody[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    const double start = i * 0.12;
    const double len = i == 3 ? 0.8 - start : 0.16;
    t.tone(start, len, note(melody[i]), note(melody[i]), 0.5, Track::Wave::Square, i == 3 ? 3.0 : 2.0);
    t.tone(start, len, note(melody[i] + 12), note(melody[i] + 12), 0.15, Track::Wave::Sine, 4.0);
  }
  t.tone(0.36, 0.44, note(E5), note(E5), 0.25, Track::Wave::Triangle, 3.0);
  t.tone(0.36, 0.44, note(G4), note(G4), 0.25, Track::Wave::Triangle, 3.0);
  return t;
}

// A unit set down: a falling knock with a short burst of noise.
Track putStoneSound() {
  Track t(0.15);
  t.tone(0.0, 0.15, 220.0, 90.0, 1.0, Track::Wave::Sine, 7.0, 0.001);
  t.noise(0.0, 0.03, 0.6, 0.35, 6.0);
  return t;
}

// A unit lost: a long downward slide.
Track goodbyeSound() {
  Track t(0.5);
  t.tone(0.0, 0.5, 660.0, 130.0, 0.7, Track::Wave::Triangle, 2.5);
  t.tone(0.0, 0.5, 990.0, 195.0, 0.2, Track::Wave::Sine, 3.5);
  t.noise(0.0, 0.5, 0.12, 0.9, 3.0);
  return t;
}

// A strike in a fight: inharmonic partials ring like struck metal.
Track clashSound() {
  Track t(0.25);
  const double partials[] = {1180.0, 2030.0, 3170.0, 4410.0};
  const double amps[] = {0.5, 0.4, 0.3, 0.2};
  for (int i = 0; i < 4; ++i) t.tone(0.0, 0.25, partials[i], partials[i] * 0.985, amps[i], Track::Wave::Sine, 5.0 + 2.0 * i, 0.0008);
  t.noise(0.0, 0.06, 0.9, 0.05, 5.0);
  return t;
}

// Triumphant: a major fanfare ending on a full C major chord.
Track blackWinSound() {
  Track t(1.5);
  const int melody[] = {G4, C5, E5, G5, E5, G5};
  const double starts[] = {0.0, 0.12, 0.24, 0.36, 0.56, 0.68};
  for (int i = 0; i < 6; ++i) t.tone(starts[i], 0.2, note(melody[i]), note(melody[i]), 0.45, Track::Wave::Square, 2.0);
  const int chord[] = {C5, E5, G5, C6, E6};
  for (int n : chord) t.tone(0.82, 0.68, note(n), note(n), 0.22, Track::Wave::Square, 2.2);
  t.tone(0.82, 0.68, note(C4), note(C4), 0.35, Track::Wave::Triangle, 2.0);
  return t;
}

// The other ending: a gentler minor phrase that settles on A minor.
Track whiteWinSound() {
  Track t(1.5);
  const int melody[] = {E5, D5, C5, B4, C5, A4};
  const double starts[] = {0.0, 0.18, 0.36, 0.54, 0.72, 0.9};
  for (int i = 0; i < 6; ++i) {
    const double len = i == 5 ? 0.6 : 0.24;
    t.tone(starts[i], len, note(melody[i]), note(melody[i]), 0.5, Track::Wave::Triangle, i == 5 ? 2.5 : 1.5, 0.02);
  }
  const int chord[] = {A4, C5, E5};
  for (int n : chord) t.tone(0.9, 0.6, note(n - 12), note(n - 12), 0.18, Track::Wave::Sine, 2.0, 0.03);
  t.tone(0.0, 0.9, note(E4 - 12), note(E4 - 12), 0.15, Track::Wave::Sine, 1.0, 0.05);
  // A soft upper echo so the two endings never sound alike.
  t.tone(0.9, 0.6, note(A5), note(A5), 0.08, Track::Wave::Sine, 3.0, 0.03);
  return t;
}

bool saveSound(const QDir& folder, const QString& name, const Track& track) {
  const QString path = folder.filePath(name);
  if (!writeWaveFile(path, track.render(), kSampleRate)) {
    std::fprintf(stderr, "cizhen-mediagen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

bool writeSounds(const QDir& folder) {
  bool ok = true;
  ok = saveSound(folder, QStringLiteral("newgame.wav"), newGameSound()) && ok;
  ok = saveSound(folder, QStringLiteral("putstone.wav"), putStoneSound()) && ok;
  ok = saveSound(folder, QStringLiteral("goodbye.wav"), goodbyeSound()) && ok;
  ok = saveSound(folder, QStringLiteral("white4.wav"), clashSound()) && ok;
  ok = saveSound(folder, QStringLiteral("blackwin.wav"), blackWinSound()) && ok;
  ok = saveSound(folder, QStringLiteral("whitewin.wav"), whiteWinSound()) && ok;
  return ok;
}

}  // namespace cizhen::mediagen
