/*
 * Feeds Speckle's dot places from the runtime's shared generator, so each dot also advances the
 * sequence for its other users.
 */
#include "effects/portable/dot_places.h"

#include "effects/portable/picture_box_host.h"
#include "runtime/portable/random.h"

namespace effects {

namespace {

class SharedGeneratorPlaces final : public SpeckleRandom {
 public:
  // Does nothing, so the places carry on from wherever the generator stands.
  void reseed() override {}
  double next() override { return runtime::shared_random().next(); }
};

}  // namespace

SpeckleRandom& shared_generator_places() {
  static SharedGeneratorPlaces places;
  return places;
}

SpeckleRandom& ProgramHost::speckle_places() { return shared_generator_places(); }

}  // namespace effects
