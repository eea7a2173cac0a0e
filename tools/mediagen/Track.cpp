/*
 * Synthesizes sound sample by sample into one shared buffer whose length is fixed at construction.
 * Each voice adds to what is already there, shaped by the same envelope, so voices may overlap and
 * come in whatever order. Rendering only reads the buffer, and its scaling depends on the loudest
 * sample of the finished mix.
 */
#include "tools/mediagen/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cizhen::mediagen {

namespace {

double waveAt(Track::Wave wave, double phase) {
  switch (wave) {
    case Track::Wave::Sine: return std::sin(phase);
    case Track::Wave::Square:
      // A softened square: odd harmonics up to the 7th, so it buzzes without aliasing.
      return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 + std::sin(7 * phase) / 7) * 0.8;
    // The arcsine folds the sine into straight ramps within ±pi/2, which the factor scales to ±1.
    case Track::Wave::Triangle: return 2.0 / std::numbers::pi * std::asin(std::sin(phase));
  }
  return 0.0;
}

// Rises over `attack`, decays exponentially, and is released over the last 10 ms so that a
// voice never stops with a click.
double envelope(double t, double length, double attack, double decay) {
  const double rise = t < attack ? t / attack : 1.0;
  // Decay is relative to the voice's length: at the end the level is exp(-decay), however long the
  // voice.
  const double fall = std::exp(-decay * t / length);
  const double tail = std::min(1.0, (length - t) / 0.01);
  return rise * fall * std::max(0.0, tail);
}

std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

}  // namespace

Track::Track(double seconds) : samples_(sampleCount(seconds), 0.0) {}

void Track::tone(double start, double length, double f0, double f1, double amp, Wave wave, double decay, double attack) {
  double phase = 0.0;
  const std::size_t first = sampleCount(start);
  const std::size_t count = sampleCount(length);
  // A voice running past the end of the track is cut off there; the buffer never grows.
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Equal times give equal pitch ratios: 220 to 90 Hz passes about 141 Hz halfway. Both
    // frequencies must be positive.
    const double f = f0 * std::pow(f1 / f0, t / length);
    // Summing the phase keeps the wave continuous while the frequency changes.
    phase += 2.0 * std::numbers::pi * f / kSampleRate;
    samples_[first + i] += amp * envelope(t, length, attack, decay) * waveAt(wave, phase);
  }
}

void Track::noise(double start, double length, double amp, double smooth, double decay) {
  std::uint32_t state = 0x2080u;
  double low = 0.0;
  const std::size_t first = sampleCount(start);
  const std::size_t count = sampleCount(length);
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    state = state * 1664525u + 1013904223u;  // a linear congruential generator
    // The top 24 bits map to [-1, 1).
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    low = smooth * low + (1.0 - smooth) * white;
    const double t = static_cast<double>(i) / kSampleRate;
    samples_[first + i] += amp * envelope(t, length, 0.001, decay) * low;
  }
}

std::vector<std::int16_t> Track::render(double peak) const {
  double max = 0.0;
  for (double s : samples_) max = std::max(max, std::abs(s));
  // A silent track gets gain 0 instead of a division by zero.
  const double gain = max > 0.0 ? peak / max : 0.0;
  std::vector<std::int16_t> out;
  out.reserve(samples_.size());
  const std::size_t fade = kSampleRate / 200;  // a 5 ms fade-out avoids a click at the end
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    double v = samples_[i] * gain;
    // Runs down to 1, so the last of the 110 faded samples keeps 1/110 of its level.
    const std::size_t left = samples_.size() - i;
    if (left < fade) v *= static_cast<double>(left) / fade;
    out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
  }
  return out;
}

}  // namespace cizhen::mediagen
