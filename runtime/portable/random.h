#pragma once
// The forms runtime's uniform random generator: values at least 0 and below 1.
//
// A 24-bit linear congruential generator, x' = (x * 0x43FD43FD + 0xC39EC3) mod 2^24,
// returning x' / 2^24. It can be re-seeded from a number (the seconds since midnight,
// where the saver asks for it) and restarted from a fixed state, so that a sequence can
// be replayed exactly.
#include <cstdint>

namespace runtime {

class Random {
 public:
  // The next value in [0, 1).
  double next();

  // Restarts the sequence from a seed made from a negative number, then returns the
  // first value of the restarted sequence; the same number always gives the same value.
  double restart(float negative);

  // Mixes `seed` into the state; the low byte of the state is kept.
  void reseed(double seed);

  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0x50000;
};

// The program's one generator, shared by everything that draws random numbers.
Random& shared_random();

}  // namespace runtime
