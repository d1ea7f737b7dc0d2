#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a freshly made minimal Debian 12 root:
# debootstrap --variant=minbase bookworm (from the mirror this machine's apt uses), a clean copy
# of the repository (git archive of HEAD), then in a chroot the run command in a pseudo-terminal
# of 80x25 (the splash screen, X, a key, exit code 0; once on the bare root, once more when
# nothing changed) and the test command (it must pass). Run by hand, as root, not by CI: it
# downloads a root of about 150 MB and the packages the commands install, and takes a while.
#   sudo bash scripts/fresh-machine-check.sh [DIR]   (DIR: where the root is made, new or empty;
#                                                   removed at the end unless KEEP_ROOT=1)
# Needs debootstrap and python3 on this machine. Every step's time is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

[ "$(id -u)" = 0 ] || { echo "fresh-machine-check: run it as root (debootstrap, chroot, mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-machine-check: install debootstrap first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "fresh-machine-check: install python3 first" >&2; exit 1; }

# The first Debian mirror of this machine's apt sources that serves bookworm's main component,
# from the one-line lists and from the deb822 .sources files.
mirror=$(python3 - /etc/apt/sources.list /etc/apt/sources.list.d/* <<'PYTHON'
import sys
found = []
for path in sys.argv[1:]:
    try:
        text = open(path).read()
    except OSError:
        continue
    if path.endswith(".list"):
        for line in text.splitlines():
            words = line.split("#")[0].split()
            if len(words) >= 4 and words[0] == "deb":
                rest = [w for w in words[1:] if not w.startswith("[")]
                if len(rest) >= 3 and rest[1] == "bookworm" and "main" in rest[2:]:
                    found.append(rest[0])
    elif path.endswith(".sources"):
        for stanza in text.split("\n\n"):
            fields = {}
            for line in stanza.splitlines():
                if ":" in line and not line.startswith(("#", " ")):
                    key, value = line.split(":", 1)
                    fields[key.strip().lower()] = value.split()
            if ("deb" in fields.get("types", []) and "bookworm" in fields.get("suites", [])
                    and "main" in fields.get("components", []) and fields.get("enabled", ["yes"]) != ["no"]):
                found.extend(fields.get("uris", []))
print(found[0] if found else "")
PYTHON
)
[ -n "$mirror" ] || { echo "fresh-machine-check: no bookworm main mirror in /etc/apt/sources*" >&2; exit 1; }

root=${1:-$(mktemp -d /var/tmp/quorva-fresh.XXXXXX)}
mkdir -p "$root"
root=$(realpath "$root")
[ -z "$(ls -A "$root")" ] || { echo "fresh-machine-check: $root is not empty" >&2; exit 1; }
log="$root.log"
: >"$log"

mounts=(proc sys dev dev/pts)
cleanup() {
  local pid
  # Whatever is still running inside the root (it was started here).
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "$pid" 2>/dev/null
  done
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "$root/${mounts[i]}"; then umount -l "$root/${mounts[i]}"; fi
  done
  if [ "${KEEP_ROOT:-0}" != 1 ]; then
    rm -rf --one-file-system "$root"
  else
    echo "root kept in $root"
  fi
}
trap cleanup EXIT

times=()
step() {
  local name=$1
  shift
  echo "== $name" | tee -a "$log"
  local start=$SECONDS code=0
  # In a subshell of its own so that errexit holds inside the step.
  set +e
  (set -e; "$@") >>"$log" 2>&1
  code=$?
  set -e
  if [ "$code" != 0 ]; then
    echo "FAIL: $name (after $((SECONDS - start)) s); the log is $log" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  times+=("$(printf '%-58s %5d s' "$name" $((SECONDS - start)))")
}

bootstrap() { debootstrap --variant=minbase bookworm "$root" "$mirror"; }

prepare() {
  local where
  for where in proc sys dev dev/pts; do
    mkdir -p "$root/$where"
  done
  mount -t proc proc "$root/proc"
  mount --bind /sys "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The root goes out through this machine's network: where node here trusts an extra certificate
  # authority on that way (NODE_EXTRA_CA_CERTS), npm inside must trust it too.
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/root/extra-ca.pem"
  fi
  # Installed services are not started inside the chroot (they would run on this machine).
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  mkdir -p "$root/root/quorva"
  git -C "$repo" archive --format=tar HEAD | tar -x -C "$root/root/quorva"
  [ ! -e "$root/root/quorva/.git" ]
}

# The run command in a pseudo-terminal of 80x25: the splash screen must appear, X leads to the
# farewell, a key ends the program with exit code 0.
run_in_pty() {
  python3 - "$root" "${1:-}" <<'PYTHON'
import fcntl, os, pty, re, select, struct, sys, termios, time
root, quiet = sys.argv[1], sys.argv[2] == "quiet"
pid, fd = pty.fork()
if pid == 0:
    os.execvp("chroot", ["chroot", root, "/usr/bin/env", "-i", "HOME=/root", "TERM=xterm-256color",
                         "LANG=C.UTF-8", "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
                         "bash", "-c", "cd /root/quorva && bash scripts/run.sh"])
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
seen = b""
everything = b""
def wait(text, seconds):
    global seen, everything
    deadline = time.time() + seconds
    while time.time() < deadline:
        plain = re.sub(rb"\x1b(\[[0-9;?]*[ -/]*[@-~]|[()][0-9A-Za-z]|[=>78M])", b"", seen)
        if text.encode() in plain:
            seen = b""
            return
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            sys.stdout.write(chunk.decode("utf-8", "replace"))
            seen += chunk
            everything += chunk
    sys.exit(f"\n'{text}' never appeared")
start = time.time()
wait("Premere un tasto", 1800)
print(f"\n-- splash after {time.time() - start:.1f} s")
before = everything.split(b"\x1b", 1)[0]
if quiet and before.strip():
    sys.exit(f"printed before the program started: {before!r}")
os.write(fd, b"k")
wait("MENU PRINCIPALE", 10)
os.write(fd, b"x")
wait("Premi un tasto", 10)
os.write(fd, b"q")
_, status = os.waitpid(pid, 0)
code = os.waitstatus_to_exitcode(status)
print(f"\n-- exit code {code}")
sys.exit(0 if code == 0 else 1)
PYTHON
}

tests() {
  local extra_ca=()
  [ ! -f "$root/root/extra-ca.pem" ] || extra_ca=(NODE_EXTRA_CA_CERTS=/root/extra-ca.pem)
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 "${extra_ca[@]}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/quorva && bash scripts/test.sh'
}

echo "mirror: $mirror; root: $root; log: $log"
step "debootstrap --variant=minbase bookworm" bootstrap
step "chroot mounts and a clean copy (git archive HEAD)" prepare
step "run command on the bare root: packages, build, splash, X, key" run_in_pty
step "run command again, nothing changed: silent, splash, X, key" run_in_pty quiet
step "test command (scripts/test.sh)" tests
echo "the test command passed; the run command showed the splash and ended with exit code 0"
printf '%s\n' "${times[@]}"
