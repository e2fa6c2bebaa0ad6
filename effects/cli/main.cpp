// vortelo-fx: runs one member of the picture-effects engine on a BMP file.
#include <iostream>
#include <string_view>
#include <vector>

#include "effects/cli/fx_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return fx_cli::run_fx(words, std::cout, std::cerr);
}
