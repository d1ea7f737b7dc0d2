#pragma once

namespace quorva::console {

// A readable ASCII stand-in for a character, for terminals whose locale is not UTF-8: box
// drawing becomes '-', '=', '|' and '+', block elements '_', '=' or '#' by how much of the cell
// they fill (a plan's chart), accented letters lose their accents, Σ becomes 'S', anything
// else that is not printable ASCII becomes '?'. Printable ASCII is kept.
char AsciiFallback(char32_t ch);

}  // namespace quorva::console
