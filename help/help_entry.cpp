/*
 * Composes the help pages for a numeric prompt and for a refused value, as lists of paragraphs in
 * which an empty one is a blank line. Where either page states a range it takes the words from
 * AcceptedRange, which prints the limit through LimitText, so both describe a bound alike. Nothing
 * is kept between calls, and wrapping and paging are left to the code that shows the text.
 */
#include "help/help_entry.hpp"

#include <cmath>

#include "numeric/number_format.hpp"

namespace quorva::help {
namespace {

// A text of blanks alone gives an empty string; without that test substr would get npos as its
// start and throw.
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string AcceptedRange(std::optional<numeric::Extended> limit) {
  if (!limit) return "un numero maggiore di 0";
  return "un numero maggiore di 0 e al massimo " + LimitText(*limit) +
         " (il limite stesso è ammesso)";
}

}  // namespace

std::string LimitText(numeric::Extended limit) {
  // A limit with a fraction, or from 1e18 up, keeps the form FormatReal gives it, without
  // separators.
  if (limit != numeric::Floor(limit) || limit >= 1e18L)
    return Trimmed(numeric::FormatReal(limit, 0, 6));
  std::string digits = Trimmed(numeric::FormatReal(limit, 0, 0));
  // Like the prompts: 250, 1200, 5000, but 100'000'000.
  if (digits.size() <= 4) return digits;
  // Going from the right keeps the positions still to come valid after each insertion: 100000000
  // gets its marks at 6 and then at 3. The index is signed because it can step below zero, as with
  // five digits (2, then -1).
  for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), "'");
  return digits;
}

HelpText PromptHelp(EntryKind kind, const PromptInfo& info) {
  const auto& limit = info.limit;
  const auto& value = info.value;
  HelpText help{"Aiuto: inserimento di un valore", {}};
  auto& p = help.paragraphs;
  // The blank line goes with the meaning, so that a page without one does not open on an empty
  // line.
  if (!value.meaning.empty()) {
    p.push_back(value.meaning);
    p.emplace_back();
  }
  // A text given by the caller wins over the flag and the limit; the limit is used only for a
  // value checked alone.
  if (!info.accepted.empty()) {
    p.push_back("Valori ammessi: " + std::string(info.accepted));
  } else if (info.checked_alone) {
    p.push_back("Valori ammessi: " + AcceptedRange(limit) + ".");
  } else {
    p.push_back(
        "Valori ammessi: qualsiasi numero; il valore è controllato insieme agli altri, dopo "
        "l'ultima domanda.");
  }
  p.emplace_back();
  if (kind == EntryKind::Real) {
    p.push_back(
        "Si scrive il numero e si preme <Invio>. Il separatore decimale è il punto, non la "
        "virgola: 2.5 e non 2,5 (la virgola è un carattere non ammesso). È ammessa la forma "
        "esponenziale: 1.5E3 vale 1500, 2e-2 vale 0.02.");
  } else {
    p.push_back(
        "Si scrive un numero intero e si preme <Invio>: senza punto decimale né esponente (10, "
        "non 10.0 né 1e1).");
  }
  p.push_back(
      "Si legge solo la prima parola della riga: in \"12 mesi\" vale 12 e il resto è "
      "ignorato. <Backspace> cancella l'ultimo carattere, <Esc> tutta la riga; una riga vuota "
      "non conta e il programma attende sulla riga seguente.");
  p.push_back(
      "Un valore non ammesso è segnalato da un messaggio, poi la schermata riparte dalla "
      "prima domanda.");
  p.emplace_back();
  // The fallback example follows the kind, since a count is typed without a decimal point.
  p.push_back("Esempio: " +
              (value.example.empty() ? std::string(kind == EntryKind::Real ? "2.5" : "12")
                                     : value.example) +
              " e <Invio>.");
  p.emplace_back();
  p.push_back("Il testo già scritto resta: dopo l'aiuto si continua a scrivere dove si era.");
  return help;
}

HelpText MessageHelp(std::string_view message, const RefusalInfo& info) {
  const auto& limit = info.limit;
  const auto& reason = info.reason;
  HelpText help{"Aiuto: valore non accettato", {}};
  auto& p = help.paragraphs;
  // Blanks around the message would otherwise show inside the quotation marks.
  const std::string shown = Trimmed(std::string(message));
  p.push_back("Il messaggio \"" + shown +
              "\" dice perché il valore scritto non è stato accettato.");
  p.emplace_back();
  // A specific reason comes before the common refusals; with neither, the page falls back on a
  // general sentence about the result.
  if (!reason.empty()) {
    p.push_back(std::string(reason));
  } else if (info.common == RefusalInfo::Common::kFormat) {
    p.push_back(
        "La prima parola della riga non è un numero: contiene lettere, una virgola al posto "
        "del punto decimale o altri segni. Un numero si scrive con cifre, un eventuale segno, "
        "il punto decimale e, se serve, l'esponente (1.5E3); i conteggi sono interi, senza "
        "punto.");
  } else if (info.common == RefusalInfo::Common::kNotPositive) {
    p.push_back("Il valore è zero o negativo: qui serve " + AcceptedRange(limit) + ".");
  } else if (info.common == RefusalInfo::Common::kAboveLimit) {
    p.push_back("Il valore supera il limite scritto nella richiesta: qui serve " +
                AcceptedRange(limit) + ".");
  } else {
    p.push_back(
        "Con i valori scritti il risultato non si può calcolare o non sarebbe significativo.");
  }
  p.emplace_back();
  p.push_back(
      "Chiuso l'aiuto, un tasto qualsiasi chiude il messaggio: la schermata riparte dalla "
      "prima domanda e tutti i valori si scrivono di nuovo.");
  return help;
}

}  // namespace quorva::help
