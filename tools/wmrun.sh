#!/usr/bin/env bash
# wmrun.sh PROGRAM [ARGS...]: runs a test program on an X display of its own, with a window
# manager, as on a desktop. Offscreen and a bare X server never hand the activation back to a
# window when a box over it closes; a desktop does, and activation tests must see that.
set -u
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "wmrun: $tool is missing (./test.sh installs it)" >&2
        exit 1
    }
done

# The server picks a free display itself and tells its number, so parallel runs never meet.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
read -r -t 20 number <"$fifo"
rm -f "$fifo"
if [ -z "${number:-}" ]; then
    echo "wmrun: the X server did not start" >&2
    kill "$server" 2>/dev/null
    exit 1
fi
export DISPLAY=":$number"

openbox >/dev/null 2>&1 &
wm=$!
# The window manager is up once it has claimed the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

"$@"
rc=$?
kill "$wm" "$server" 2>/dev/null
wait "$wm" "$server" 2>/dev/null
exit $rc
