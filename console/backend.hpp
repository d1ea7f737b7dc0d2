#pragma once

#include "console/key.hpp"
#include "console/screen.hpp"

namespace quorva::console {

// What stands between the screen model and a real (or pretend) terminal.
class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen as it is now and waits for one key.
  virtual Key WaitKey(const Screen& screen) = 0;
  // Shows the screen as it is now without waiting (before a long computation or a child
  // process).
  virtual void Present(const Screen& screen) = 0;
  virtual void Bell() = 0;
};

}  // namespace quorva::console
