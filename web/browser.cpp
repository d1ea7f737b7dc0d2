/*
 * Connects the program's terminal, printer and binder storage to JavaScript objects on the page.
 * The asynchronous calls suspend the C++ code until the page's promise settles, so callers see
 * ordinary blocking functions. Text from the page arrives as a malloc'd UTF-8 copy, which
 * TakeString turns into a string and frees.
 */
#include "web/browser.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Strings handed back from the page are made with malloc, as the page cannot call new.
std::string TakeString(char* text) {
  // Frees the buffer even if building the string throws. Null is accepted, since quorva_storage
  // returns 0 on success.
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text != nullptr ? std::string(text) : std::string();
}

// slice copies the bytes out of the heap, so the page's array stays valid when that memory is
// reused.
EM_JS(void, quorva_write, (const char* bytes, int length),
      { Module.quorvaPage.write(HEAPU8.slice(bytes, bytes + length)); });

// The extra byte holds the terminating NUL: "è" takes 2 bytes, so 3 are allocated.
EM_ASYNC_JS(char*, quorva_wait_input, (), {
  const text = await Module.quorvaPage.nextInput();
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_ASYNC_JS(void, quorva_print, (const char* text),
            { await Module.quorvaPage.print(UTF8ToString(text)); });

// Empty when the storage did what was asked, otherwise why not (Italian).
EM_ASYNC_JS(char*, quorva_storage, (int keep), {
  const failure = await(keep ? Module.quorvaFiles.store() : Module.quorvaFiles.load());
  if (!failure) return 0;
  const size = lengthBytesUTF8(failure) + 1;
  const copy = _malloc(size);
  stringToUTF8(failure, copy, size);
  return copy;
});

EM_ASYNC_JS(void, quorva_program_ended, (), { await Module.quorvaPage.programEnded(); });

std::optional<std::string> Storage(bool keep) {
  std::string failure = TakeString(quorva_storage(keep ? 1 : 0));
  if (failure.empty()) return std::nullopt;
  return failure;
}

}  // namespace

namespace quorva::web {

void PageTerminal::Write(std::string_view bytes) {
  if (!bytes.empty()) quorva_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::string PageTerminal::WaitInput() {
  return TakeString(quorva_wait_input());
}

std::optional<std::string> PagePrinter::Print(std::string_view utf8_text) {
  // A view need not end in NUL, which UTF8ToString looks for. The temporary string lives until the
  // suspended call returns.
  quorva_print(std::string(utf8_text).c_str());
  return std::nullopt;
}

std::optional<std::string> BrowserStorage::Load() {
  return Storage(false);
}

std::optional<std::string> BrowserStorage::Keep() {
  return Storage(true);
}

void WaitForRestart() {
  quorva_program_ended();
}

}  // namespace quorva::web
