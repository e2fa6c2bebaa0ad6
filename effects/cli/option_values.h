#pragma once
// The values of vortelo-fx's options, read from the words the user typed. Each reader
// takes the whole word or throws UsageError with one line that names the option and
// quotes what was typed (control characters escaped, so a newline in a value never
// makes the message two lines).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fx_cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// 'text' in single quotes, with \n, \r, \t, \\, \' and \xNN for the other control bytes;
// other bytes (UTF-8 file names among them) as they are.
std::string in_quotes(std::string_view text);

// A whole decimal number from -32768 to 32767, the members' 16-bit arguments.
std::int16_t read_int16(std::string_view option, std::string_view text);

// A whole decimal number from -2^31 to 2^31 - 1.
std::int32_t read_int32(std::string_view option, std::string_view text);

// A colour number: decimal from -2^31 to 2^32 - 1, or 0x / &H and one to eight hex
// digits (&HFFFFFF is white); values from 2^31 up wrap to negative ones, which the
// members read as "the box's background colour".
std::int32_t read_colour(std::string_view option, std::string_view text);

// A 32-bit seed: decimal from 0 to 2^32 - 1, or 0x and one to eight hex digits.
std::uint32_t read_seed(std::string_view option, std::string_view text);

// A finite decimal number: sign, digits, fraction, exponent (as 2.5, -1e3, .5); too
// small to tell from 0 reads as 0, too large for a double is refused, as are nan and inf.
double read_finite_number(std::string_view option, std::string_view text);

}  // namespace fx_cli
