/*
 * Turns a computed plan chart into one SVG document held in a string. PlanChartSvg appends
 * elements to an SvgText buffer in painting order: background, captions, bars, debt path, axes and
 * scales, legend, so that later ones lie over earlier ones. Height maps the chart's real values to
 * pixels of the plot, and the wording is shared with the screen chart. SVG's y grows downwards, so
 * heights are subtracted from kPlotBottom.
 */
#include "amortization/plan_chart_svg.hpp"

#include <algorithm>
#include <string_view>

#include "amortization/plan_chart_text.hpp"
#include "amortization/svg_number.hpp"
#include "numeric/number_format.hpp"

namespace quorva::amortization {
namespace {

// The picture's geometry in pixels; the plot keeps the proportions of the screen's.
constexpr double kWidth = 880.0;
constexpr double kHeight = 520.0;
constexpr double kPlotLeft = 90.0;
constexpr double kPlotWidth = 700.0;
constexpr double kPlotTop = 88.0;
constexpr double kPlotHeight = 340.0;
constexpr double kPlotBottom = kPlotTop + kPlotHeight;
// Follows the screen's limit in cells, so that a plan of few periods does not get its bars
// stretched over the whole plot.
constexpr double kWidestSlot = kPlotWidth / kChartWidthCells * kChartMaxCellsPerColumn;

// The screen's colours, as the standard text palette draws them; on paper the debt is dark.
constexpr std::string_view kPrincipalFill = "#00aa00";
constexpr std::string_view kInterestFill = "#aa00aa";
constexpr std::string_view kDebtStroke = "#202020";
constexpr std::string_view kTitleFill = "#aa2222";
constexpr std::string_view kTextFill = "#202020";

std::string Px(double value) {
  return SvgNumber(value);
}

// Works in one pass, so the & of an inserted entity is not escaped again. The bytes of an accented
// letter in UTF-8 are all above 127 and pass through unchanged.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

class SvgText {
 public:
  void Raw(std::string_view text) { out_ += text; }

  // x is the start, middle or end of the words according to anchor, y their baseline. Only words
  // is escaped. xml:space keeps the runs of three spaces that ChartParameters puts between its
  // values.
  void Text(double x, double y, std::string_view anchor, int size, std::string_view fill,
            std::string_view words, bool bold = false) {
    out_ += "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" text-anchor=\"" + std::string(anchor) +
            "\" xml:space=\"preserve\" font-size=\"" + std::to_string(size) + "\" fill=\"" +
            std::string(fill) + "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" +
            Escaped(words) + "</text>\n";
  }

  void Rect(double x, double y, double width, double height, std::string_view fill) {
    // A column without interest thus leaves no empty rectangle; the negated tests also drop a NaN
    // size.
    if (!(height > 0.0) || !(width > 0.0)) return;
    out_ += "<rect x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" width=\"" + Px(width) + "\" height=\"" +
            Px(height) + "\" fill=\"" + std::string(fill) + "\"/>\n";
  }

  void Line(double x1, double y1, double x2, double y2, std::string_view stroke,
            int stroke_width = 1) {
    out_ += "<line x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) + "\" y2=\"" +
            Px(y2) + "\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" +
            std::to_string(stroke_width) + "\"/>\n";
  }

  std::string& str() { return out_; }

 private:
  std::string out_;
};

// The height above the axis of a value on a scale from 0 to `top`, within the plot.
double Height(Extended value, Extended top) {
  // A top that is zero or NaN must not reach the division. With a top of 1000, a value of 250
  // gives 0.25 × 340 = 85 pixels, and 1200 is held at 340.
  if (!(top > 0.0L) || !(value > 0.0L)) return 0.0;
  return std::min(1.0, static_cast<double>(value / top)) * kPlotHeight;
}

}  // namespace

std::string PlanChartSvg(const PlanChart& chart) {
  SvgText svg;
  svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(kWidth) + "\" height=\"" +
          Px(kHeight) + "\" viewBox=\"0 0 " + Px(kWidth) + " " + Px(kHeight) +
          "\" font-family=\"sans-serif\">\n");
  svg.Raw("<title>" + Escaped(ChartTitle(chart)) + "</title>\n");
  svg.Rect(0.0, 0.0, kWidth, kHeight, "#ffffff");
  svg.Text(kWidth / 2, 30.0, "middle", 18, kTitleFill, ChartTitle(chart), true);
  svg.Text(kWidth / 2, 52.0, "middle", 13, kTextFill, ChartParameters(chart));
  svg.Text(kPlotLeft - 6.0, 76.0, "end", 12, kTextFill, kChartPaymentCaption);
  svg.Text(kPlotLeft + 10.0, 76.0, "start", 12, kTextFill, ChartGrouping(chart));

  const auto count = static_cast<double>(chart.columns.size());
  // The max keeps a chart without columns from dividing by zero. A slot of 10 pixels gets a bar of
  // 8 and a gap of 2; under 4 pixels the gap is given up and the bars touch.
  const double slot = std::min(kWidestSlot, kPlotWidth / std::max(1.0, count));
  const double bar = slot >= 4.0 ? slot * 0.8 : slot;
  const double right = kPlotLeft + slot * count;

  // The bars, then the debt as steps over them: each column's debt across its slot.
  std::string steps;
  for (std::size_t c = 0; c < chart.columns.size(); ++c) {
    const ChartColumn& column = chart.columns[c];
    const double x = kPlotLeft + slot * static_cast<double>(c);
    const double principal = Height(column.principal, chart.scale_top);
    // Never below the principal, so that the interest rectangle standing on it cannot get a
    // negative height.
    const double payment = std::max(principal, Height(column.payment, chart.scale_top));
    svg.Rect(x, kPlotBottom - principal, bar, principal, kPrincipalFill);
    svg.Rect(x, kPlotBottom - payment, bar, payment - principal, kInterestFill);
    // The debt is measured against the capital, not scale_top: half of A stands at 170 pixels
    // whatever the payments are.
    const std::string y = Px(kPlotBottom - Height(column.debt, chart.capital));
    // The first column moves to its start; each later one goes vertically to its own debt, then
    // across. With slots of 50 pixels, two columns run from x = 90 to 140, then on to 190.
    steps += (c == 0 ? "M" + Px(x) + " " + y : " V" + y) + " H" + Px(x + slot);
  }
  svg.Raw("<path d=\"" + steps + "\" fill=\"none\" stroke=\"" + std::string(kDebtStroke) +
          "\" stroke-width=\"2\"/>\n");

  // The payment's scale on the left, the debt's on the right (0 to A), the periods below.
  svg.Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, kTextFill);
  svg.Line(kPlotLeft, kPlotBottom, right, kPlotBottom, kTextFill);
  for (const ScaleMark& mark : chart.scale) {
    const double y = kPlotBottom - Height(mark.value, chart.scale_top);
    svg.Line(kPlotLeft - 4.0, y, kPlotLeft, y, kTextFill);
    svg.Text(kPlotLeft - 6.0, y + 4.0, "end", 11, kTextFill, mark.label);
  }
  svg.Line(right, kPlotTop, right, kPlotBottom, kTextFill);
  svg.Text(right + 6.0, 76.0, "start", 12, kTextFill, "DR");
  // For a capital of 10000 the marks read 0, 2500, 5000, 7500 and 10000, at y = 428, 343, 258, 173
  // and 88.
  for (int quarter = 0; quarter <= 4; ++quarter) {
    const Extended value = chart.capital * quarter / 4;
    const double y = kPlotBottom - kPlotHeight * quarter / 4;
    svg.Line(right, y, right + 4.0, y, kTextFill);
    svg.Text(right + 6.0, y + 4.0, "start", 11, kTextFill, numeric::FormatReal(value, 0, 2));
  }
  svg.Text(kPlotLeft - 6.0, kPlotBottom + 16.0, "end", 11, kTextFill, kChartPeriodCaption);
  for (const PeriodMark& mark : chart.period_marks) {
    // Centred under the bar itself, not under the slot with its gap.
    const double x = kPlotLeft + slot * mark.column + bar / 2;
    svg.Line(x, kPlotBottom, x, kPlotBottom + 4.0, kTextFill);
    svg.Text(x, kPlotBottom + 16.0, "middle", 11, kTextFill, std::to_string(mark.period));
  }

  // The baseline of the legend's words, 474; the swatches start 11 pixels above it, and the
  // reading line follows at 498, within the height of 520.
  const double legend = kPlotBottom + 46.0;
  svg.Rect(kPlotLeft, legend - 11.0, 22.0, 12.0, kPrincipalFill);
  svg.Text(kPlotLeft + 28.0, legend, "start", 13, kTextFill, kChartPrincipalLegend);
  svg.Rect(kPlotLeft + 250.0, legend - 11.0, 22.0, 12.0, kInterestFill);
  svg.Text(kPlotLeft + 278.0, legend, "start", 13, kTextFill, kChartInterestLegend);
  svg.Line(kPlotLeft + 500.0, legend - 5.0, kPlotLeft + 522.0, legend - 5.0, kDebtStroke, 2);
  svg.Text(kPlotLeft + 528.0, legend, "start", 13, kTextFill, kChartDebtLegend);
  svg.Text(kPlotLeft, legend + 24.0, "start", 12, kTextFill, ChartReading(chart));
  svg.Raw("</svg>\n");
  return svg.str();
}

}  // namespace quorva::amortization
