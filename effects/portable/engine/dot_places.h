#pragma once
// Where Speckle takes the places of its dots: two fractions a dot, first the column's,
// then the row's, each at least 0 and below 1.
namespace effects {

class SpeckleRandom {
 public:
  virtual ~SpeckleRandom() = default;

  // Once per ASM_ColorXEffects call, before its first dot: the class re-seeds the forms
  // runtime's generator from the system timer here.
  virtual void reseed() = 0;

  virtual double next() = 0;
};

// The forms runtime's shared generator, re-seeded by `reseed_generator` (none: left as it
// stands, since portable code has no system timer to take a seed from).
class SharedGeneratorPlaces final : public SpeckleRandom {
 public:
  explicit SharedGeneratorPlaces(void (*reseed_generator)() = nullptr) : reseed_generator_(reseed_generator) {}

  void reseed() override;
  double next() override;

 private:
  void (*reseed_generator_)();
};

// The shared generator as it stands.
SpeckleRandom& shared_generator_places();

}  // namespace effects
