#!/usr/bin/env bash
# Measures Quorva and prints the README's benchmark table: every Google Benchmark program of the
# build (bench/*_bench, the other areas' ones included when they are there), the terminal bytes
# (against ncurses and the least possible, bench/traffic_bench), the start-up, and whole replayed sessions and command-line calculations timed as processes with
# their peak memory.
# Needs what scripts/test.sh needs plus libbenchmark-dev, python3 and tic (ncurses-bin). Not run in CI.
#   bash scripts/bench.sh                  the table on standard output
#   bash scripts/bench.sh --update-readme  the same table written into README.md
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVA_BENCHMARKS=ON -DQUORVA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" >/dev/null

# The terminal without background colour erase of the traffic table: xterm's entry without bce.
tic -x -o "$build/terminfo" bench/xterm-nobce.terminfo
export TERMINFO_DIRS="$root/$build/terminfo:"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "running $name" >&2
  "$program" --benchmark_format=json --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json >/dev/null 2>"$results/$name.err"
done

python3 - "$root" "$build" "$results" "${1:-}" <<'PYTHON'
import glob, json, os, platform, resource, shutil, statistics, subprocess, sys, tempfile, time

root, build, results, mode = sys.argv[1:5]
runs = {}
for path in glob.glob(os.path.join(results, "*.json")):
    with open(path) as f:
        data = json.load(f)
    runs[os.path.basename(path)[:-5]] = data

def find(program, name):
    for b in runs.get(program, {}).get("benchmarks", []):
        if b["name"] == name or b["name"].startswith(name + "/"):
            return b
    return None

def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale

def fmt_time(value_ns):
    if value_ns >= 1e6:
        return f"{value_ns / 1e6:.2f} ms"
    if value_ns >= 1e3:
        return f"{value_ns / 1e3:.1f} µs"
    return f"{value_ns:.0f} ns"

rows = []
def pair(label, program, ours, theirs, note):
    a, b = find(program, ours), find(program, theirs)
    if a and b:
        rows.append((label, fmt_time(ns(a)), fmt_time(ns(b)), f"{ns(a) / ns(b):.2f}", note))

pair("FormatReal(x, 19, 8), per value", "numeric_bench", "BM_FormatReal", "BM_SnprintfFixed",
     'against snprintf("%*.*Lf")')
pair("PowerInt(1.05, n) with Real6 rounding", "numeric_bench", "BM_PowerInt", "BM_Powl",
     "against powl(1.05, n)")
pair("PowerFrac(1.05, 1, c) with Real6 rounding", "numeric_bench", "BM_PowerFrac", "BM_PowlFrac",
     "against powl(1.05, 1/c)")

# The other areas' programs: every benchmark as it is.
for program in sorted(runs):
    if program in ("numeric_bench", "terminal_bench", "startup_bench", "traffic_bench"):
        continue
    for b in runs[program]["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        rows.append((f"{program}: {b['name']}", fmt_time(ns(b)), "", "", ""))

terminal = []
for b in runs.get("terminal_bench", {}).get("benchmarks", []):
    if b["name"].startswith("BM_TerminalSession"):
        label = f"a whole session drawn from a fresh terminal ({b['frames']:.0f} waits)"
    else:
        label = b["name"].split("/")[1].replace("_", " ")
        if b.get("synthetic"):
            label += " (a page of the plan layout: plan screens not merged yet)"
    terminal.append((label, b["bytes"], b["cells"], b["runs"], b["ratio"], ns(b)))

# The traffic table: per terminal kind and size, every change against ncurses and the bound.
traffic = []
for b in runs.get("traffic_bench", {}).get("benchmarks", []):
    parts = b["name"].split("/")
    if len(parts) < 4:
        continue
    if b.get("error_occurred"):
        traffic.append((parts[1], parts[2], parts[3], None))
        continue
    traffic.append((parts[1], parts[2], parts[3], b))

startup = find("startup_bench", "BM_StartupToSplash")

replay = os.path.join(root, build, "quorva-replay")
sessions = []
gnu_time = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None
for keys in sorted(glob.glob(os.path.join(root, "bench", "sessions", "*.keys"))):
    times, peak, ok, listing = [], 0, True, False
    for _ in range(10):
        work = tempfile.mkdtemp()
        # GNU time reports the peak memory of the replay alone (a child forked from this
        # interpreter would count the interpreter's pages too).
        command = [replay, keys]
        if gnu_time:
            command = [gnu_time, "-f", "%M", "-o", os.path.join(work, "rss")] + command
        start = time.perf_counter()
        code = subprocess.run(command, cwd=work, env=dict(os.environ, TEMP=work + "/"),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        times.append(time.perf_counter() - start)
        ok = ok and code == 0
        if gnu_time:
            peak = max(peak, int(open(os.path.join(work, "rss")).read().split()[-1]))
        listing = os.path.exists(os.path.join(work, "listato.txt"))
        shutil.rmtree(work)
    wall = statistics.median(times)
    name = os.path.basename(keys)[:-5]
    if name.startswith("french_plan") and not listing:
        sessions.append((name, None, None, "plan screens not merged yet"))
    else:
        sessions.append((name, wall, peak, "" if ok else "did not reach the end"))

# Calculations from the command line, whole processes: a long plan as CSV and a batch.
program = os.path.join(root, build, "quorva")
batch_lines = [
    "SM 1000 5 10", "SN 1000 5 2000", "SC 1628.89 5 10", "SI 1000 1628.89 10", "SA 12 1",
    "SP 12 12.68", "SE 12 12", "RN 10000 1 1000", "RR 10000 1 12", "RA 1000 1 12",
    "RS 1000 1 12", "RI 10000 1000 12 12",
]
batch = "".join(batch_lines[n % len(batch_lines)] + "\n" for n in range(1000))
commands = [
    ("quorva calcola --csv AF 1000000 E 1200 0.5 (1200 rows)",
     ["calcola", "--csv", "AF", "1000000", "E", "1200", "0.5"], None),
    ("quorva calcola - (1,000 calculations from standard input)", ["calcola", "-"], batch),
]
command_rows = []
for label, arguments, given in commands:
    times, peak, ok = [], 0, True
    for _ in range(10):
        work = tempfile.mkdtemp()
        command = [program] + arguments
        if gnu_time:
            command = [gnu_time, "-f", "%M", "-o", os.path.join(work, "rss")] + command
        start = time.perf_counter()
        code = subprocess.run(command, cwd=work, input=(given or "").encode(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        times.append(time.perf_counter() - start)
        ok = ok and code == 0
        if gnu_time:
            peak = max(peak, int(open(os.path.join(work, "rss")).read().split()[-1]))
        shutil.rmtree(work)
    command_rows.append((label, statistics.median(times), peak, "" if ok else "failed"))

out = []
out.append(f"Measured with `bash scripts/bench.sh` on {platform.machine()}, "
           f"{os.cpu_count()} CPUs, Release build, "
           f"{time.strftime('%Y-%m-%d')}.")
out.append("")
out.append("| Measure | Quorva | Reference | Ratio | Against |")
out.append("|---|---|---|---|---|")
for label, a, b, r, note in rows:
    out.append(f"| {label} | {a} | {b} | {r} | {note} |")
out.append("")
out.append("Terminal traffic (pseudo-terminal, TERM=xterm-256color, 80x25): bytes written for a "
           "screen change against the cells that changed.")
out.append("")
out.append("| Screen change | Bytes | Cells changed | Runs of them | Bytes per cell | Render time |")
out.append("|---|---|---|---|---|---|")
for name, by, cells, spans, ratio, t in terminal:
    out.append(f"| {name} | {by:.0f} | {cells:.0f} | {spans:.0f} | {ratio:.2f} | {fmt_time(t)} |")
out.append("")
if traffic:
    out.append("Terminal traffic against ncurses and the least possible (bench/traffic_bench): for each "
               "change, the cells whose look changes, the bytes Quorva writes (its terminal back end "
               "on a pseudo-terminal), the bytes ncurses 6 writes for exactly the same change (the "
               "screen before painted and refreshed, then the screen after; only the second refresh "
               "counted) and the least possible bytes from bench/traffic_bound, then the two ratios. "
               "The picture is centred at 132x43. Every stream was played on the emulator of "
               "bench/ansi_terminal and ends showing the new screen, unless the last column says so.")
    out.append("")
    out.append("| Terminal | Size | Change | Cells | Quorva | ncurses | Least | Quorva / ncurses | Quorva / least | Checked |")
    out.append("|---|---|---|---|---|---|---|---|---|---|")
    worst = {}
    for kind, size, change, b in traffic:
        if b is None:
            out.append(f"| {kind} | {size} | {change} | | | | | | | not run (no terminfo entry) |")
            continue
        q, n, least = b["quorva"], b["ncurses"], b["bound"]
        checked = []
        for key, what in (("quorva_ok", "Quorva"), ("ncurses_ok", "ncurses"), ("bound_ok", "least")):
            if not b.get(key):
                checked.append(f"{what} differs")
        note = "; ".join(checked) if checked else "yes"
        out.append(f"| {kind} | {size} | {change} | {b['cells']:.0f} | {q:.0f} | {n:.0f} | "
                   f"{least:.0f} | {q / n:.2f} | {q / least:.3f} | {note} |")
        w = worst.setdefault(kind, [0.0, 0.0])
        w[0] = max(w[0], q / n)
        w[1] = max(w[1], q / least)
    out.append("")
    for kind, (n, least) in worst.items():
        out.append(f"- {kind}: at most {n:.2f} times ncurses' bytes and {least:.3f} times the least possible.")
    out.append("")
out.append("| Whole run | Time | Peak RSS | Note |")
out.append("|---|---|---|---|")
if startup:
    out.append(f"| start-up to the opening screen drawn and waiting (pty) | "
               f"{fmt_time(ns(startup))} | | |")
for name, wall, peak, note in sessions:
    if wall is None:
        out.append(f"| quorva-replay bench/sessions/{name}.keys | | | {note} |")
    else:
        memory = f"{peak} KiB" if peak else "(needs /usr/bin/time)"
        out.append(f"| quorva-replay bench/sessions/{name}.keys | {wall * 1e3:.1f} ms | "
                   f"{memory} | {note} |")
for label, wall, peak, note in command_rows:
    memory = f"{peak} KiB" if peak else "(needs /usr/bin/time)"
    out.append(f"| {label} | {wall * 1e3:.1f} ms | {memory} | {note} |")
table = "\n".join(out)
print(table)

if mode == "--update-readme":
    readme = os.path.join(root, "README.md")
    text = open(readme, encoding="utf-8").read()
    begin, end = "<!-- bench:begin -->", "<!-- bench:end -->"
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    open(readme, "w", encoding="utf-8").write(head + begin + "\n" + table + "\n" + end + tail)
PYTHON
