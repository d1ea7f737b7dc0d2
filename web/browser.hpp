#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/web_backend.hpp"
#include "output/output_files.hpp"
#include "output/printer.hpp"

namespace quorva::web {

// The folder of the binders, copied from and to the browser's storage by the page.
inline constexpr const char* kBinderFolder = "/faldoni";

// The page's terminal component (quorva_page.js): bytes shown, the bytes of the keys back.
class PageTerminal : public console::WebTerminal {
 public:
  void Write(std::string_view bytes) override;
  std::string WaitInput() override;
};

// Printing is the browser's print dialog, with the text the spooler would get.
class PagePrinter : public output::Printer {
 public:
  std::optional<std::string> Print(std::string_view utf8_text) override;
};

// The binders' folder kept in the browser's storage: read back before an append (another tab
// may have saved meanwhile), written after it.
class BrowserStorage : public output::OutputFiles::BinderStore {
 public:
  std::optional<std::string> Load() override;
  std::optional<std::string> Keep() override;
};

// Tells the page that the program has ended and waits for the key that starts it again.
void WaitForRestart();

}  // namespace quorva::web
