#!/bin/sh
# Builds the program and runs it against a small emulated lab: the program in
# a private network namespace, joined by two veth pairs to a second namespace
# in which the emulated devices (kqemu) answer: a KQ640, a KQ640+, a KQ642
# access point, a KQ642 station, a 4VANE device (listed after Ctrl+Shift+O)
# and a KQ640S on the second adapter. Every device's password is "admin".
# Everything is torn down when the program ends or the script is interrupted.
#
#   ./scripts/run.sh                  the program and the lab
#   ./scripts/run.sh --real-adapters  the program on this machine's own
#                                     adapters: it sends management frames
#                                     on every real Ethernet network
#
# Needs root: network namespaces and raw sockets; started by another user it
# asks sudo for root. The window appears on the display of the user who
# started it (X11: DISPLAY and XAUTHORITY; Wayland: WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR).
# BUILD_DIR chooses the build directory (default: build).
set -eu

usage() {
  sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'
}

real_adapters=0
for argument in "$@"; do
  case "$argument" in
    --real-adapters) real_adapters=1 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "run: unknown option $argument" >&2; usage >&2; exit 2 ;;
  esac
done

# Root through sudo when started by a user, keeping the user's display.
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,BUILD_DIR \
      "$0" "$@"
  fi
  echo "run: needs root (network namespaces and raw sockets); run it as root" >&2
  exit 1
fi

cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" -j "$(nproc)" --target velmora kqemu
build=$(cd "$build" && pwd)

# The user's display. Through sudo the X authority file stays in the user's home.
user_home=""
if [ -n "${SUDO_USER:-}" ]; then
  user_home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
fi
if [ -z "${XAUTHORITY:-}" ] && [ -n "$user_home" ] && [ -f "$user_home/.Xauthority" ]; then
  XAUTHORITY="$user_home/.Xauthority"
fi
display_env=""
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
  display_env="WAYLAND_DISPLAY=$WAYLAND_DISPLAY XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
fi
if [ -n "${DISPLAY:-}" ]; then
  case "$DISPLAY" in
    :*) ;;
    *) [ "$real_adapters" -eq 1 ] ||
         echo "run: DISPLAY=$DISPLAY is reached over the network, which the program's" \
              "namespace does not have; a local display (:0) works" >&2 ;;
  esac
  display_env="$display_env DISPLAY=$DISPLAY"
  [ -n "${XAUTHORITY:-}" ] && display_env="$display_env XAUTHORITY=$XAUTHORITY"
fi
if [ -z "$display_env" ]; then
  echo "run: no display found (DISPLAY or WAYLAND_DISPLAY); through sudo keep them with" \
       "sudo --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR $0" >&2
  exit 1
fi

if [ "$real_adapters" -eq 1 ]; then
  echo "run: the program searches this machine's own Ethernet adapters" >&2
  cd "$build"
  # shellcheck disable=SC2086
  exec env $display_env ./velmora
fi

tag=$$
pc=velmora-pc-$tag
dv=velmora-dv-$tag
scratch=$(mktemp -d /tmp/velmora-lab-XXXXXX)
emulator_pid=""
program_pid=""

stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}

tear_down() {
  trap - EXIT INT TERM HUP
  stop "$program_pid"
  stop "$emulator_pid"
  ip netns del "$pc" 2>/dev/null || true
  ip netns del "$dv" 2>/dev/null || true
  rm -rf "$scratch"
}
trap tear_down EXIT
trap 'exit 130' INT TERM HUP

ip netns add "$pc"
ip netns add "$dv"
ip -n "$pc" link set lo up
ip -n "$dv" link set lo up
for link in 0 1; do
  # Made inside the program's namespace, the peer moved straight into the
  # devices' one: no interface appears among the machine's own.
  ip -n "$pc" link add "vm${tag}p$link" type veth peer name "vm${tag}d$link" netns "$dv"
  ip -n "$pc" link set "vm${tag}p$link" address "02:00:00:00:10:0$link" up
  ip -n "$dv" link set "vm${tag}d$link" up
done

{
  cat "$root/tools/emulator/labs/demo.devices"
  echo "add mac=02:4b:51:00:00:06 model=KQ640S name=second-adapter iface=@1"
} > "$scratch/lab.devices"
ip netns exec "$dv" "$build/tools/emulator/kqemu" --iface "vm${tag}d0" --iface "vm${tag}d1" \
  --control "$scratch/control.sock" --devices "$scratch/lab.devices" \
  > "$scratch/kqemu.log" 2>&1 &
emulator_pid=$!
sleep 0.5
if ! kill -0 "$emulator_pid" 2>/dev/null; then
  echo "run: the emulated devices did not start:" >&2
  cat "$scratch/kqemu.log" >&2
  exit 1
fi

echo "run: lab in namespaces $pc (program) and $dv (devices); password \"admin\"" >&2
cd "$build"
# In the background, so that a signal to this script ends the wait at once.
# shellcheck disable=SC2086
ip netns exec "$pc" env $display_env ./velmora &
program_pid=$!
status=0
wait "$program_pid" || status=$?
program_pid=""
exit "$status"
