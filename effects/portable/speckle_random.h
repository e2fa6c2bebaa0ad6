#pragma once
// Where Speckle takes the places of its dots: two fractions a dot, first the column's,
// then the row's, each at least 0 and below 1.
namespace effects {

class SpeckleRandom {
 public:
  virtual ~SpeckleRandom() = default;

  // Once per ASM_ColorXEffects call, before its first dot.
  virtual void reseed() = 0;

  virtual double next() = 0;
};

// The class's own source: the forms runtime's shared generator, re-seeded from the
// system timer (the seconds since local midnight, with hundredths) at every call.
SpeckleRandom& timer_seeded_random();

}  // namespace effects
