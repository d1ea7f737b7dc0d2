/*
 * Turns calculations into the text of standard output, in the format fixed when the
 * CalculationOutput is made. The caller joins Begin, one Next per calculation in order, and End.
 * Next picks a writer by format: JSON and CSV are assembled here, while the report and the chart
 * come from other functions. Two members carry over between calls: the count of calculations
 * written, which places the JSON separators, and the last CSV header, which decides whether a new
 * one is needed.
 */
#include "app/calculation_output.hpp"

#include <vector>

#include "amortization/plan_chart_svg.hpp"
#include "app/csv_writer.hpp"
#include "app/json_writer.hpp"

namespace quorva::app {
namespace {

constexpr const char* kPlanHeader = "k";

// {"nome": "M", "testo": "1628.89462677", "valore": 1628.894626774...}
std::string JsonValue(const ShownValue& value, bool with_name) {
  std::string out = "{";
  if (with_name) out += "\"nome\": " + JsonString(value.name) + ", ";
  out += "\"testo\": " + JsonString(value.shown);
  // A value without a number has no "valore" key at all, rather than a null.
  if (value.value) out += ", \"valore\": " + JsonNumber(*value.value);
  return out + "}";
}

std::string JsonValues(const std::vector<ShownValue>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The separator goes before each element, so no comma trails the last one. An empty list stays
    // on one line as "[]".
    out += i == 0 ? "\n    " : ",\n    ";
    out += JsonValue(values[i], true);
  }
  return out + (values.empty() ? "]" : "\n  ]");
}

std::string JsonRow(const ShownRow& row) {
  std::string out = "{\"k\": " + std::to_string(row.period);
  // The name is the key here, so JsonValue is told to leave "nome" out.
  for (const auto& value : row.values)
    out += ", " + JsonString(value.name) + ": " + JsonValue(value, false);
  return out + "}";
}

std::string Json(const Calculation& calculation, std::optional<int> line) {
  std::string out = "{\n";
  if (line) out += "  \"riga\": " + std::to_string(*line) + ",\n";
  out += "  \"codice\": " + JsonString(calculation.code) + ",\n";
  out += "  \"dati\": " + JsonValues(calculation.inputs) + ",\n";
  out += "  \"risultati\": " + JsonValues(calculation.results);
  if (calculation.is_plan()) {
    out += ",\n  \"righe\": [";
    bool first = true;
    // The rows arrive one at a time through a callback, so their number is not known beforehand.
    // If none arrives, `first` stays true and the array closes as "[]".
    calculation.rows([&](const ShownRow& row) {
      out += first ? "\n    " : ",\n    ";
      out += JsonRow(row);
      first = false;
    });
    out += first ? "]" : "\n  ]";
  }
  return out + "\n}";
}

// Inputs come before results, the same order as in CsvValues; changing one without the other would
// put values under the wrong names.
std::string CsvHeader(const Calculation& calculation) {
  std::vector<std::string> names;
  for (const auto* group : {&calculation.inputs, &calculation.results}) {
    for (const auto& value : *group)
      names.push_back(value.name);
  }
  return CsvRecord(names);
}

std::string CsvValues(const Calculation& calculation) {
  std::vector<std::string> fields;
  for (const auto* group : {&calculation.inputs, &calculation.results}) {
    for (const auto& value : *group)
      fields.push_back(value.shown);
  }
  return CsvRecord(fields);
}

std::string CsvPlan(const Calculation& calculation) {
  std::string out;
  bool header = true;
  calculation.rows([&](const ShownRow& row) {
    // Column names come from the first row only, so later rows must carry the same values in the
    // same order. A plan without rows gives an empty text, with no header.
    if (header) {
      std::vector<std::string> names{kPlanHeader};
      for (const auto& value : row.values)
        names.push_back(value.name);
      out += CsvRecord(names);
      header = false;
    }
    std::vector<std::string> fields{std::to_string(row.period)};
    for (const auto& value : row.values)
      fields.push_back(value.shown);
    out += CsvRecord(fields);
  });
  return out;
}

}  // namespace

const std::vector<FormatOption>& FormatOptions() {
  // Built once on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<FormatOption> formats{
      {"--csv",
       OutputFormat::kCsv,
       {"una riga di intestazione e una con i dati e i risultati; per un",
        "piano k,RP,QK,QI,DR e una riga per periodo; le cifre sono", "quelle dello schermo"}},
      {"--json",
       OutputFormat::kJson,
       {"un oggetto con il codice, i dati e i risultati, ognuno come lo",
        "mostra lo schermo e come numero che si rilegge al valore esatto"}},
      // Pictures one after another on one stream would not make one SVG file.
      {"--svg",
       OutputFormat::kSvg,
       {"per un piano (AF, AI), il grafico dell'intero piano come",
        "immagine SVG a sé stante: per ogni periodo la rata divisa in",
        "quota capitale e quota interessi, con il debito residuo; per",
        "esempio: quorva calcola --svg AF 100000 E 240 0.5 > piano.svg"},
       false},
  };
  return formats;
}

std::string CalculationOutput::Begin() const {
  return format_ == OutputFormat::kJson && batch_ ? "[" : "";
}

std::string CalculationOutput::Next(const Calculation& calculation, std::optional<int> line) {
  std::string out;
  switch (format_) {
    case OutputFormat::kReport:
      out = printed_text_(calculation);
      break;
    case OutputFormat::kCsv:
      if (calculation.is_plan()) {
        out = CsvPlan(calculation);
        // The plan's own header now stands last in the output, so the next single-line result must
        // print its header again, even if its code was the last one before the plan.
        last_csv_header_.clear();
      } else {
        const std::string header = CsvHeader(calculation);
        // The code is part of the comparison, so two codes with identical column names still get a
        // header each. Two results of one code in a row give header, data, data.
        if (calculation.code + header != last_csv_header_) out = header;
        out += CsvValues(calculation);
        last_csv_header_ = calculation.code + header;
      }
      break;
    case OutputFormat::kJson:
      // The separator precedes each object because the last one cannot be known in advance: the
      // first follows "[" with a line end, the later ones with a comma too.
      if (batch_) out = written_ == 0 ? "\n" : ",\n";
      out += Json(calculation, batch_ ? line : std::nullopt);
      if (!batch_) out += "\n";
      break;
    case OutputFormat::kSvg:
      // Only a plan has a chart; the command refuses --svg for any other code.
      if (calculation.chart) out = amortization::PlanChartSvg(calculation.chart());
      break;
  }
  // Counted in every format, though only the JSON batch reads it.
  ++written_;
  return out;
}

std::string CalculationOutput::End() const {
  if (format_ != OutputFormat::kJson || !batch_) return "";
  // A batch without calculations joins with Begin to "[]"; otherwise the bracket goes on its own
  // line after the last object.
  return written_ == 0 ? "]\n" : "\n]\n";
}

}  // namespace quorva::app
