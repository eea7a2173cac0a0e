#pragma once
// The one random source of a game. Only the rules draw from it, so that the same seed and the
// same clicks always give the same maps, armies and draws.

#include <cstdint>
#include <random>

namespace cizhen {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // A value from 0 to n - 1, uniformly; 0 when n is 0 (or negative). Every call is a draw,
  // also with n = 0, so two machines that make the same calls stay in step.
  int random(int n) {
    const std::uint32_t value = next31();
    return n <= 0 ? 0 : static_cast<int>(value % static_cast<std::uint32_t>(n));
  }

 protected:
  // A 31-bit value, 0 to 2^31 - 1.
  virtual std::uint32_t next31() = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

 protected:
  std::uint32_t next31() override { return static_cast<std::uint32_t>(engine_() >> 1); }

 private:
  std::mt19937 engine_;
};

}  // namespace cizhen
