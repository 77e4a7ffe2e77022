#!/usr/bin/env bash
# wmrun.sh PROGRAM [ARGS...]: runs a test program on an X display of its own, with a window
# manager, as on a desktop. Offscreen and a bare X server never hand the activation back to a
# window when a box over it closes; a desktop does, and activation tests must see that.
set -u
for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "wmrun: $tool is missing (./test.sh installs it)" >&2
        exit 1
    }
done
inner='
openbox >/dev/null 2>&1 &
wm=$!
# The window manager is up once it has claimed the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
"$@"
rc=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $rc
'
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$inner" wmrun "$@"
