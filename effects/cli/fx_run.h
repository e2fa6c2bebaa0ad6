#pragma once
// vortelo-fx as a library, so tests run the same code as the program.
#include <ostream>
#include <stdexcept>
#include <span>
#include <string_view>

#include "effects/cli/fx_options.h"
#include "effects/portable/bmp_file.h"

namespace fx_cli {

// Any failure of the engine, reported with the message it showed.
struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Binds `picture` to an engine through an in-memory box (black background) and returns
// the work buffer after ASM_Rotate with `arguments`.
effects::Picture rotate_picture(const effects::Picture& picture, const RotateArguments& arguments);

// The whole program: `words` are the arguments after the program's name. Help goes to
// `out`, one line per error to `err`. Returns 0, 1 for bad input or 2 for a bad command line.
int run_fx(std::span<const std::string_view> words, std::ostream& out, std::ostream& err);

}  // namespace fx_cli
