#pragma once
// A mono mixing buffer in floating point: voices are added into it, and the whole mix is
// normalised and quantised to 16 bits at the end, so no voice has to care about clipping.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cizhen::mediagen {

inline constexpr int kSampleRate = 22050;

class Track {
 public:
  enum class Wave { Sine, Square, Triangle };

  explicit Track(double seconds);

  // A tone that glides from f0 to f1 with an attack and an exponential decay.
  void tone(double start, double length, double f0, double f1, double amp, Wave wave, double decay = 4.0, double attack = 0.005);

  // Filtered noise from a fixed generator, the same on every run; `smooth` close to 1 gives a
  // dull thud, close to 0 a bright hiss.
  void noise(double start, double length, double amp, double smooth, double decay);

  // The mix scaled to the given peak, as 16-bit samples.
  std::vector<std::int16_t> render(double peak = 0.85) const;

 private:
  std::vector<double> samples_;
};

}  // namespace cizhen::mediagen
