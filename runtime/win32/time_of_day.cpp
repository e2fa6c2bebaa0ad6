/*
 * Reads the local clock as a number of seconds and reseeds the shared random generator with it.
 */
#include "runtime/win32/time_of_day.h"

#include <windows.h>

#include "runtime/portable/random.h"

namespace runtime {

double seconds_since_midnight() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Integer division cuts rather than rounds: 01:02:03.456 gives 3723.45.
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + (now.wMilliseconds / 10) / 100.0;
}

void reseed_from_time_of_day() { shared_random().reseed(seconds_since_midnight()); }

}  // namespace runtime
