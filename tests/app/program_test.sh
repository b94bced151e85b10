#!/usr/bin/env bash
# Runs the real program on an X server of its own: program_test.sh INSTALLATION_FOLDER CASE [BUILD]
set -euo pipefail
bin=$1
build=${3-}
patience=60

# Beside the installation, so that it can be copied with hard links.
work=$(mktemp -d "$bin/../program-test-XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
export TESSARK_HOME=$work/home HOME=$work QT_QPA_PLATFORM=xcb
unset TESSARK_NETWORK WAYLAND_DISPLAY QXLANGUAGE

fail() {
    echo "FAILED: $*" >&2
    cat "$work/errors" >&2
    exit 1
}

wait_until() {
    local deadline=$((SECONDS + patience))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "this does not come true: $*"
        sleep 0.05
    done
}

start() {
    "$1/qxshell" 2>"$work/errors" &
    console=$!
}

windows_titled() { xdotool search --onlyvisible --name "^$1\$"; }
none_titled() { ! windows_titled "$1"; }

# There is no window manager to hand the focus on. A window may go between the search and the
# focus, so both are tried again until the focus is given: focused FINDER [ARGUMENTS]
focused() {
    local window
    window=$("$@" | tail -1)
    [[ -n $window ]] && timeout 5 xdotool windowfocus --sync "$window"
}

focus() { wait_until focused windows_titled "$1"; }
# The frame, and not the banner of the same title that may still be going.
focus_frame() { wait_until focused frame; }

expect_exit() {
    local code=0
    wait "$console" || code=$?
    ((code == $1)) || fail "the exit code is $code, not $1"
}

IsUsedThroughItsMenus() {
    start "$bin"
    wait_until has_frame
    focus_frame
    xdotool key alt+h
    wait_until windows_titled "Display the Help menu"
    xdotool key a
    focus "About Tessark Administrator"
    xdotool key Return
    wait_until none_titled "About Tessark Administrator"

    focus_frame
    xdotool key alt+p
    wait_until windows_titled "Display the options menu"
    xdotool key c
    wait_until windows_titled "Tessark Administrator"
    xdotool key alt+o x
    expect_exit 0
    grep -q '^ConfirmOnDelete=0' "$TESSARK_HOME/QXSHELL.INI" || fail "the option was not saved"
}

# The banner has the same title, but only the frame is as wide as the screen.
frame() {
    local window
    for window in $(windows_titled "Tessark Administrator"); do
        xdotool getwindowgeometry "$window" | grep -Eq 'Geometry: [0-9]{4}x' && echo "$window" && return
    done
    return 1
}

has_frame() { frame >/dev/null; }

# broken LIBRARY STAND_IN CODE MESSAGE: without the library, or with the stand-in in its place, the
# program shows the message and ends with the code.
broken() {
    local copy=$work/installation
    rm -rf "$copy"
    mkdir "$copy"
    ln "$bin"/qxshell "$bin"/*.so "$copy"
    rm "$copy/lib$1.so"
    [[ $2 == missing ]] || ln "$bin/lib$2.so" "$copy/lib$1.so"

    start "$copy"
    wait_until grep -qF "$4" "$work/errors"
    focus "Tessark Administrator"
    xdotool key Return
    expect_exit "$3"
}

ReportsABrokenInstallation() {
    broken qxshellr missing 3 "Cannot load Tessark Administrator resource DLL: qxshellr.dll"
    broken qxshellr revision_3 4 "libqxshellr.so file, version: 4.10.3, does not correspond"
    broken qxpsrv revision_2 4 "libqxpsrv.so, version: 4.09.255, does not correspond"
    broken qxshellr revision_2 6 "Initialization of the Tessark Administrator failed."
}

# Installed elsewhere, it finds its libraries, resources and help in its new folder.
RunsFromItsInstallation() {
    local prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    start "$prefix/lib/tessark"
    wait_until has_frame
    focus_frame
    xdotool key F1
    focus "Tessark Administrator Help"
    xdotool key Escape
    focus_frame
    xdotool key alt+o x
    expect_exit 0
}

# The top of the frame that the window manager puts round the console's main window.
frame_top() {
    local window client extents
    window=$(frame) || return 1
    client=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$') || return 1
    [[ -n $extents ]] || return 1
    echo $((client - $(cut -d, -f3 <<<"$extents")))
}

frame_is_on_screen() {
    local top
    top=$(frame_top) && ((top >= 0))
}

# Under a window manager the frame, title bar and all, comes back on the screen, where it was.
KeepsItsFrameOnTheScreen() {
    openbox --sm-disable 2>/dev/null &
    mkdir -p "$TESSARK_HOME"
    printf '[Snapin View DLLs]\nNBRWS=QXTREE.DLL\n[Miscellaneous]\nConsoleState=0,1,0,0,0,0,40,-300,1240,500\n' \
        >"$TESSARK_HOME/QXSHELL.INI"
    start "$bin"
    wait_until has_frame
    wait_until frame_is_on_screen
    local top
    top=$(frame_top)
    focus_frame
    xdotool key alt+o x
    expect_exit 0
    grep -q "^ConsoleState=0,1,0,0,0,0,40,$top," "$TESSARK_HOME/QXSHELL.INI" ||
        fail "the frame's place was not saved: $(grep ConsoleState "$TESSARK_HOME/QXSHELL.INI")"

    start "$bin"
    wait_until has_frame
    wait_until frame_is_on_screen
    sleep 0.5
    (($(frame_top) == top)) || fail "the frame moved from $top to $(frame_top)"
    focus_frame
    xdotool key alt+o x
    expect_exit 0
}

# property WINDOW NAME: the value of an X property, as the window manager reads it.
property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= *//p'; }

# The window manager knows a dialog as a dialog of the frame that it belongs to, kept above it,
# which may be closed and moved, but neither minimized nor maximized on its own.
ShowsItsDialogsAsDialogsOfTheFrame() {
    openbox --sm-disable 2>/dev/null &
    start "$bin"
    wait_until has_frame
    focus_frame
    local owner about
    owner=$(frame)
    xdotool key alt+h
    wait_until windows_titled "Display the Help menu"
    xdotool key a
    focus "About Tessark Administrator"
    about=$(windows_titled "About Tessark Administrator")

    [[ $(property "$about" _NET_WM_WINDOW_TYPE) == _NET_WM_WINDOW_TYPE_DIALOG* ]] ||
        fail "it is not a dialog: $(property "$about" _NET_WM_WINDOW_TYPE)"
    local transient
    transient=$(xprop -id "$about" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$')
    ((transient == owner)) || fail "it belongs to $transient, not to the frame $owner"
    # flags, functions, decorations: functions 8 and 16 minimize and maximize, and so do
    # decorations 32 and 64; 1 in either means all of them.
    local hints
    read -r -a hints <<<"$(property "$about" _MOTIF_WM_HINTS | tr -d ,)"
    ((hints[0] & 1 && hints[0] & 2)) || fail "it leaves its functions open: ${hints[*]}"
    ((!(hints[1] & (1 | 8 | 16)))) || fail "it may be minimized or maximized: ${hints[*]}"
    ((!(hints[2] & (1 | 32 | 64)))) || fail "it asks for buttons to minimize or maximize: ${hints[*]}"
    (( hints[1] & 32 )) || fail "it may not be closed: ${hints[*]}"
    local allowed
    allowed=$(property "$about" _NET_WM_ALLOWED_ACTIONS)
    [[ $allowed == *_NET_WM_ACTION_CLOSE* && $allowed != *MAXIMIZE* && $allowed != *RESIZE* ]] ||
        fail "the window manager offers: $allowed"

    xdotool key Return
    wait_until none_titled "About Tessark Administrator"
    focus_frame
    xdotool key alt+o x
    expect_exit 0
}

SaysHowToGetADisplay() {
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/qxshell" 2>"$work/errors" || code=$?
    ((code == 7)) || fail "the exit code is $code, not 7"
    grep -qF "There is no display" "$work/errors" || fail "it does not say what is missing"
}

touch "$work/errors"
# The toolkit looks for a session bus, whose library keeps some memory to the end.
echo "leak:libdbus-1" >"$work/known-leaks"
export LSAN_OPTIONS=suppressions=$work/known-leaks
"$bin/qxnetwork" create >/dev/null
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
wait_until test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
"$2"
