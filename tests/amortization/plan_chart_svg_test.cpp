#include "amortization/plan_chart_svg.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scripted_run.hpp"

extern char** environ;

namespace quorva::amortization {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// The tags and attributes without the texts between them.
std::string Markup(const std::string& svg) {
  std::string markup;
  bool inside = false;
  for (const char c : svg) {
    if (c == '<') inside = true;
    if (inside) markup.push_back(c);
    if (c == '>') inside = false;
  }
  return markup;
}

// The exit status of a program found on PATH, or empty when it cannot be started.
std::optional<int> Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
  if (WEXITSTATUS(status) == 127) return std::nullopt;
  return WEXITSTATUS(status);
}

// Well-formed XML, by xmllint where it is installed, otherwise by Python's parser.
void ExpectWellFormed(const testing::TempDir& dir, const std::string& name) {
  const std::string path = dir.File(name);
  std::optional<int> status = Run({"xmllint", "--noout", path});
  if (!status) {
    status = Run(
        {"python3", "-c", "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])", path});
  }
  if (!status) GTEST_SKIP() << "neither xmllint nor python3 to read the XML";
  EXPECT_EQ(*status, 0) << name << " is not well-formed XML";
}

TEST(PlanChartSvg, ASelfContainedPictureOfTheSameColumns) {
  testing::TempDir dir;
  struct Case {
    Plan plan;
    std::int16_t payments;
    Extended rate_percent;
  };
  const Case cases[] = {
      {Plan::French, 1, 5.0L},   {Plan::French, 12, 1.0L},    {Plan::French, 71, 0.5L},
      {Plan::Italian, 2, 60.0L}, {Plan::Italian, 1200, 0.4L}, {Plan::French, 1200, 0.001L},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::string(c.plan == Plan::French ? "af" : "ai") + std::to_string(c.payments) + ".svg";
    SCOPED_TRACE(name);
    const PlanChart chart =
        c.plan == Plan::French
            ? BuildFrenchChart(ComputeFrenchPlan(100000, c.payments, c.rate_percent).value())
            : BuildItalianChart(ComputeItalianPlan(100000, c.payments, c.rate_percent));
    const std::string svg = PlanChartSvg(chart);
    dir.Write(name, svg);
    ExpectWellFormed(dir, name);

    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    for (const char* words : {"quota capitale (QK)", "quota interessi (QI)", "debito residuo (DR)",
                              ">rata<", ">periodo<", "AMMORTAMENTO "}) {
      EXPECT_NE(svg.find(words), std::string::npos) << words;
    }
    EXPECT_NE(svg.find(c.plan == Plan::French ? "FRANCESE" : "ITALIANO"), std::string::npos);
    // Nothing fetched from elsewhere: no link, no image, no embedded font or style sheet.
    for (const char* outside : {"href", "<image", "@font-face", "<style", "url("}) {
      EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    }
    // Every number a finite one with a decimal point, whatever the locale.
    const std::string markup = Markup(svg);
    for (const char* broken : {"nan", "inf", ","}) {
      EXPECT_EQ(Count(markup, broken), 0u) << broken;
    }
    // One step of the debt's line per column; a QK and a QI bar at most per column, with the
    // background and the two legend swatches.
    EXPECT_EQ(Count(svg, " H"), chart.columns.size());
    EXPECT_LE(Count(svg, "<rect"), 3 + 2 * chart.columns.size());
    EXPECT_GE(Count(svg, "<rect"), 3 + chart.columns.size());
    EXPECT_EQ(Count(svg, "l&apos;ultima"), chart.periods_per_column > 1 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace quorva::amortization
