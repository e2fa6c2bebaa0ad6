#pragma once
// The --help text of vortelo-fx, built from the member catalogue.
#include <string>

namespace fx_cli {

std::string fx_help_text();

}  // namespace fx_cli
