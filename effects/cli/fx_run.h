#pragma once
// vortelo-fx as a library, so tests run the same code as the program.
#include <cstdint>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "effects/cli/fx_command.h"
#include "runtime/portable/bitmap/bmp_decode.h"

namespace fx_cli {

// Any failure of the engine, reported with the message it showed.
struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Binds `picture` to an engine through an in-memory box with the background colour
// `back_colour`, runs `call` and returns the work buffer. The member's own exceptions
// (std::overflow_error) pass through.
bitmap::Picture run_member(const bitmap::Picture& picture, const MemberCall& call, std::uint32_t back_colour);

// Exit statuses of the program.
enum FxStatus { fx_ok = 0, fx_bad_input = 1, fx_bad_command_line = 2, fx_member_overflow = 3 };

// The whole program: `words` are the arguments after the program's name. Help goes to
// `out`, one line per error to `err`. Returns an FxStatus.
int run_fx(std::span<const std::string_view> words, std::ostream& out, std::ostream& err);

}  // namespace fx_cli
