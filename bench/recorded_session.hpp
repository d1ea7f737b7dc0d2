#pragma once

#include <vector>

#include "console/key.hpp"
#include "console/screen.hpp"

namespace quorva::bench {

// Which screens a recorded run keeps: those at every key wait, or every screen presented too.
enum class Frames { kAtWaits, kAtWaitsAndPresents };

// The whole program run on `keys` in a scratch folder that is removed after, with no printer;
// the screens in the order the user saw them.
std::vector<console::Screen> RecordRun(const std::vector<console::Key>& keys, Frames frames);

}  // namespace quorva::bench
