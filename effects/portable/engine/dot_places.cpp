/*
 * Draws Speckle's dot places from the runtime's shared generator, with re-seeding left to an
 * optional function.
 */
#include "effects/portable/engine/dot_places.h"

#include "effects/portable/engine/picture_box_host.h"
#include "runtime/portable/random.h"

namespace effects {

void SharedGeneratorPlaces::reseed() {
  // Without a function the sequence simply continues.
  if (reseed_generator_) reseed_generator_();
}

double SharedGeneratorPlaces::next() { return runtime::shared_random().next(); }

SpeckleRandom& shared_generator_places() {
  // Built without a re-seeding function, on first use.
  static SharedGeneratorPlaces places;
  return places;
}

SpeckleRandom& ProgramHost::speckle_places() { return shared_generator_places(); }

}  // namespace effects
