#pragma once
namespace runtime {

// Seconds since midnight, local time, with hundredths: what re-seeding uses.
double seconds_since_midnight();

// The program's shared random generator, re-seeded from the time of day.
void reseed_from_time_of_day();

}  // namespace runtime
