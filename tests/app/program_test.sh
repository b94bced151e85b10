#!/usr/bin/env bash
# Runs the real program on an X server of its own: program_test.sh INSTALLATION_FOLDER CASE [BUILD]
set -euo pipefail
bin=$1
build=${3-}
patience=60

# Beside the installation, so that it can be copied with hard links.
work=$(mktemp -d "$bin/../program-test-XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export TESSARK_HOME=$work/home HOME=$work QT_QPA_PLATFORM=xcb
unset TESSARK_NETWORK WAYLAND_DISPLAY QXLANGUAGE XDG_RUNTIME_DIR
# No session bus, and none to be started: with no address, the bus library forks the console
# from the thread that asks for the bus to run a program that would start one, and the child of
# a sanitized program, whose allocator another thread may hold at the fork, can wait for it for
# ever, and its parent with it, before the first window.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

fail() {
    echo "FAILED: $*" >&2
    # What was on the screen, to tell a window that never came from one that would not take the
    # focus.
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "a window on the screen: $(xdotool getwindowname "$window" 2>/dev/null)" >&2
    done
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
# focus, so both are tried again until the focus is given: focused FINDER [ARGUMENTS]. Of several
# windows found, the newest is tried first; one that cannot take the focus yet does not hold back
# the others.
focused() {
    local window
    for window in $("$@" | tac); do
        timeout 5 xdotool windowfocus --sync "$window" && return 0
    done
    return 1
}

focus() { wait_until focused windows_titled "$1"; }
# The frame, and not the banner of the same title that may still be going.
focus_frame() { wait_until focused frame; }

expect_exit() {
    local code=0
    wait_until eval '! kill -0 "$console"'
    wait "$console" || code=$?
    ((code == $1)) || fail "the exit code is $code, not $1"
}

# Object > Exit, once the menu is open: a key typed before it opens would go to the frame.
exit_through_menu() {
    xdotool key alt+o
    wait_until windows_titled "Display the Object menu"
    xdotool key x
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
    exit_through_menu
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
    # Only the console's own message tells of it.
    ! grep -q "shared object file" "$work/errors" || fail "the start says more than its message"
}

ReportsABrokenInstallation() {
    broken qxshellr missing 3 "Cannot load Tessark Administrator resource DLL: qxshellr.dll"
    broken qxshellr revision_3 4 "libqxshellr.so file, version: 4.10.3, does not correspond"
    broken qxpsrv revision_2 4 "libqxpsrv.so, version: 4.09.255, does not correspond"
    broken qxshellr revision_2 6 "Initialization of the Tessark Administrator failed."
}

# The code that the console has mapped, one file a line: the program and every shared library.
mapped_code() { awk '$2 ~ /x/ && $6 ~ /^\// {print $6}' "/proc/$console/maps" | sort -u; }

# Each library of the folder is mapped, from wherever it came.
maps_every_library_of() {
    local file mapped
    mapped=$(mapped_code | sed 's|.*/||')
    for file in "$1"/qxshell "$1"/*.so; do
        grep -qxF "${file##*/}" <<<"$mapped" || return 1
    done
}

# No code of ours comes from outside the folder: only the system's, under names that are not ours.
maps_nothing_of_ours_from_elsewhere() {
    local file
    while read -r file; do
        [[ $file == "$1"/* ]] && continue
        [[ $file == /usr/* || $file == /lib*/* ]] && [[ ! -e $1/${file##*/} ]] && continue
        fail "the console maps $file from outside $1"
    done < <(mapped_code)
}

# Starts the installed console with the build's programs and libraries out of its reach, so that
# it fails whatever it would take from there. That needs a mount namespace of its own; where the
# system gives none, the mapped code still shows which library came from where.
start_without_build() {
    # shellcheck disable=SC2016 # the inner shell expands them
    local hide=(unshare --mount --map-root-user
        sh -c 'mount -t tmpfs hidden "$0" && exec "$@"' "$build/bin")
    if "${hide[@]}" true 2>/dev/null; then
        "${hide[@]}" "$1/qxshell" 2>"$work/errors" &
        console=$!
    else
        echo "There is no mount namespace here: the build's folder stays in reach." >&2
        start "$1"
    fi
}

# help_opens TITLE KEY...: the keys, typed in the frame, show that help file, which Escape closes.
help_opens() {
    local title=$1
    shift
    focus_frame
    xdotool key "$@"
    focus "$title"
    xdotool key Escape
    wait_until none_titled "$title"
}

# Installed, then moved elsewhere, it finds its libraries, resources and help in its new folder.
RunsFromItsInstallation() {
    local prefix=$work/prefix
    cmake --install "$build" --prefix "$work/installed" >/dev/null
    mv "$work/installed" "$prefix"
    local folder name
    folder=$(realpath "$prefix/lib/tessark")

    # Each help file that a library names is there, found without regard to case as the console does.
    grep -aohiE '\b\w+\.hlp\b' "$folder"/qxshell "$folder"/*.so | sort -u >"$work/help-files"
    [[ -s $work/help-files ]] || fail "no library names a help file"
    while read -r name; do
        [[ -n $(find "$folder" -maxdepth 1 -iname "$name") ]] || fail "the installation lacks $name"
    done <"$work/help-files"

    start_without_build "$folder"
    wait_until has_frame
    help_opens "Tessark Administrator Help" F1
    help_opens "Tessark Administrator Help" alt+h c
    help_opens "Storage Commands - Help" alt+h s
    help_opens "Glossary - Help" alt+h g
    help_opens "Error Messages - Help" alt+h e

    # The details of Admin, two rows above the end of the sample tree, load the spin control's
    # library, the last that the console maps.
    focus_frame
    xdotool key End Up Up Return
    focus "User : Admin"
    wait_until maps_every_library_of "$folder"
    maps_nothing_of_ours_from_elsewhere "$folder"
    xdotool key F1
    focus "Tessark Administrator Help"
    xdotool key Escape
    focus "User : Admin"
    xdotool key Escape
    wait_until none_titled "User : Admin"

    focus_frame
    exit_through_menu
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
    exit_through_menu
    expect_exit 0
    grep -q "^ConsoleState=0,1,0,0,0,0,40,$top," "$TESSARK_HOME/QXSHELL.INI" ||
        fail "the frame's place was not saved: $(grep ConsoleState "$TESSARK_HOME/QXSHELL.INI")"

    start "$bin"
    wait_until has_frame
    wait_until frame_is_on_screen
    sleep 0.5
    (($(frame_top) == top)) || fail "the frame moved from $top to $(frame_top)"
    focus_frame
    exit_through_menu
    expect_exit 0
}

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# Under a window manager the banner comes and goes without taking the activation from whatever
# the user was typing into: the first window of the console's that is made active is its frame.
ShowsItsBannerWithoutActivatingIt() {
    openbox --sm-disable 2>/dev/null &
    wait_until has_window_manager
    stdbuf -oL xprop -root -spy _NET_ACTIVE_WINDOW >"$work/active" &
    wait_until test -s "$work/active"
    start "$bin"
    wait_until has_frame
    local owner
    owner=$(frame)
    focus_frame
    exit_through_menu
    expect_exit 0
    local window
    for window in $(grep -o '0x[0-9a-f]*' "$work/active"); do
        ((window == 0 || window == owner)) || fail "the window $window was made active, not the frame"
    done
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
    exit_through_menu
    expect_exit 0
}

# Each library of the console's that the start loads by name comes in with libqxstart.so, in one
# walk of the dynamic linker, and none is mapped on its own.
MapsItsLibrariesInOneWalk() {
    LD_DEBUG=files start "$bin"
    wait_until has_frame
    focus_frame
    exit_through_menu
    expect_exit 0
    local pattern apart
    pattern="file=$(realpath "$bin")/libqx[^ /]*\\.so \\[0\\];  dynamically loaded"
    grep -qE "$pattern" "$work/errors" || fail "the start maps no library of its own"
    apart=$(grep -oE "$pattern" "$work/errors" | grep -v /libqxstart.so) || true
    [[ -z $apart ]] || fail "the start maps these apart from libqxstart.so: $apart"
}

# The toolkit's and the C and C++ runtimes' symbols, nine of every ten that the start binds, are
# looked for in their own libraries before any of ours, which export none of them. The dynamic
# linker's report is read by the files' names alone: another machine keeps the system's libraries
# in folders of its own, and ours may be found through a library path rather than beside the
# program.
LooksForTheSystemsSymbolsFirst() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=scopes "$bin/qxshell" \
        2>"$work/errors" || true
    local -a scope
    read -ra scope < <(sed -n '/object=.*qxshell \[0\]/{n;s/.*scope 0: //p;q}' "$work/errors")
    ((${#scope[@]} > 1)) || fail "the dynamic linker told no scope"
    local -a names=("${scope[@]##*/}")
    local at first_ours=
    for at in "${!names[@]}"; do
        if ((at > 0)) && [[ -e $bin/${names[at]} ]]; then first_ours=$at && break; fi
    done
    [[ -n $first_ours ]] || fail "none of our libraries is in the scope: ${scope[*]}"
    local library
    for library in libQt6Core libQt6Gui libQt6Widgets 'libstdc++' libc; do
        for ((at = 1; at < first_ours; ++at)); do
            [[ ${names[at]} != "$library".so* ]] || continue 2
        done
        fail "$library comes after our libraries: ${scope[*]}"
    done
}

# accessible ADDRESS NAME PATH METHOD [ARGUMENTS]: asks an object on the accessibility bus.
accessible() {
    local address=$1 name=$2 path=$3 method=$4
    shift 4
    gdbus call --address "$address" --dest "$name" --object-path "$path" --method "$method" "$@"
}

# accessible_children ADDRESS NAME PATH: "NAME PATH" of each child of the object, a line each.
accessible_children() {
    accessible "$@" org.a11y.atspi.Accessible.GetChildren |
        grep -oE "'[^']+', (objectpath )?'/[^']*'" | sed -E "s/'([^']+)', (objectpath )?'([^']*)'/\1 \3/"
}

accessible_name() {
    accessible "$@" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name |
        sed -E "s/^\(<'(.*)'>,\)$/\1/"
}

# names_of_windows ADDRESS: "APPLICATION: WINDOW" for each window that the accessibility bus knows.
names_of_windows() {
    local application path window name
    while read -r application path; do
        name=$(accessible_name "$1" "$application" "$path") || continue
        while read -r window; do
            echo "$name: $(accessible_name "$1" "$application" "$window")"
        done < <(accessible_children "$1" "$application" "$path" | cut -d' ' -f2)
    done < <(accessible_children "$1" org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
}

finds_the_frame() { names_of_windows "$1" | grep -qxF "qxshell: Tessark Administrator"; }

# On a desktop with a session bus, a screen reader finds the console and its frame by their names
# on the accessibility bus, which the desktop's bus starts for the first who asks.
TellsAScreenReaderItsWindows() {
    dbus-daemon --session --nofork --print-address 3 3>"$work/bus" >/dev/null 2>&1 &
    wait_until test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    local bus=(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus)
    "${bus[@]}" --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled \
        '<true>' >/dev/null
    local address
    address=$("${bus[@]}" --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")

    start "$bin"
    wait_until has_frame
    wait_until finds_the_frame "$address"
    focus_frame
    exit_through_menu
    expect_exit 0
}

# A session bus that takes the connection and never answers leaves the accessibility bridge
# out, and the console comes up all the same: whether the address names the bus's file, its
# abstract name or its TCP port, and when an entry before it names a bus that is not there.
StartsBesideASilentSessionBus() {
    # shellcheck disable=SC2016 # for the script's own language
    perl -MSocket -e 'my @buses; for my $name (@ARGV) {
            $name =~ s/^@/\0/; my $bus; socket($bus, PF_UNIX, SOCK_STREAM, 0)
                && bind($bus, pack_sockaddr_un($name)) && listen($bus, 8) or die "$!";
            push @buses, $bus }
        my $tcp; socket($tcp, PF_INET, SOCK_STREAM, 0)
            && bind($tcp, pack_sockaddr_in(0, inet_aton("127.0.0.1"))) && listen($tcp, 8)
            or die "$!";
        my ($port) = unpack_sockaddr_in(getsockname($tcp));
        open(my $ready, ">", "'"$work/buses-ready"'"); print $ready "$port\n"; close $ready;
        sleep' \
        "$work/bus" "@tessark-silent-$$" &
    wait_until test -s "$work/buses-ready"
    local address port
    port=$(<"$work/buses-ready")
    head -c 16 /dev/urandom >"$work/nonce"
    for address in "unix:path=$work/bus" "unix:abstract=tessark-silent-$$" \
        "unix:path=$work/no-bus;unix:guid=0123,path=$work/bus" \
        "tcp:host=127.0.0.1,port=$port,family=ipv4" \
        "tcp:host=127.0.0.1,port=1;nonce-tcp:host=127.0.0.1,port=$port,noncefile=$work/nonce"; do
        DBUS_SESSION_BUS_ADDRESS=$address start "$bin"
        wait_until has_frame
        focus_frame
        exit_through_menu
        expect_exit 0
    done
    # So does a bus whose host's name is not looked up in that time.
    local preload
    preload="$(ldd "$bin/qxshell" | awk '/libasan/ {print $3}') $build/bin/libslow_lookups.so"
    DBUS_SESSION_BUS_ADDRESS="tcp:host=tessark-slow-host,port=$port" LD_PRELOAD=$preload \
        start "$bin"
    wait_until has_frame
    focus_frame
    exit_through_menu
    expect_exit 0
}

# Where the system gives no thread to ask the session bus or read the fonts beside the start, the
# console reads them itself, leaves the bus out as where none can be had, and starts.
StartsWhereNoThreadCanBeMadeBesideIt() {
    local preload
    preload="$(ldd "$bin/qxshell" | awk '/libasan/ {print $3}') $build/bin/librefuses_threads.so"
    LD_PRELOAD=$preload TESSARK_THREADS=$work/threads start "$bin"
    wait_until has_frame
    focus_frame
    exit_through_menu
    expect_exit 0
    grep -qx refused "$work/threads" || fail "no thread was refused"
}

# A bus at a TCP port that wants a nonce reads it whole before anything else: the console sends it
# as the bus library would, finds the bus answering, and the toolkit connects to it.
ConnectsToABusThatWantsANonce() {
    head -c 16 /dev/urandom >"$work/nonce"
    # shellcheck disable=SC2016 # for the script's own language
    perl -MSocket -e 'my ($nonceFile, $ready, $heard) = @ARGV;
        open(my $file, "<", $nonceFile) or die "$!"; binmode $file; read($file, my $nonce, 16);
        my $bus; socket($bus, PF_INET, SOCK_STREAM, 0) && setsockopt($bus, SOL_SOCKET, SO_REUSEADDR, 1)
            && bind($bus, pack_sockaddr_in(0, inet_aton("127.0.0.1"))) && listen($bus, 8) or die "$!";
        my ($port) = unpack_sockaddr_in(getsockname($bus));
        open(my $out, ">", $ready); print $out "$port\n"; close $out;
        while (accept(my $peer, $bus)) {
            my $given = ""; while (length($given) < 16) { sysread($peer, $given, 16 - length($given),
                length($given)) or last }
            next unless $given eq $nonce;
            my $said = "";
            while (sysread($peer, my $more, 512)) { $said .= $more;
                while ($said =~ s/^\0?([^\n]*)\n//) { my $line = $1;
                    open(my $log, ">>", $heard); print $log "$line\n"; close $log;
                    syswrite($peer, "REJECTED EXTERNAL\r\n") } } }' \
        "$work/nonce" "$work/bus-ready" "$work/bus-heard" &
    wait_until test -s "$work/bus-ready"
    local port
    port=$(<"$work/bus-ready")
    DBUS_SESSION_BUS_ADDRESS="nonce-tcp:host=127.0.0.1,port=$port,noncefile=$work/nonce" start "$bin"
    wait_until has_frame
    wait_until grep -q "^AUTH [A-Z]" "$work/bus-heard"
    focus_frame
    exit_through_menu
    expect_exit 0
}

# With no address of a session bus, no bus of the user's own in the runtime folder and no program
# installed to start one, the bus library would fork the console only to find that the program is
# missing: the console leaves the bus out without forking, also where the runtime folder's bus is a
# link, which the bus library passes over, and where the address asks for a bus to be started.
StartsWithoutForkingWhereNoSessionBusCanBeHad() {
    # The bus library runs its launcher from there before it looks along the path.
    if [[ -e /usr/bin/dbus-launch ]]; then
        echo "A program to start a session bus is installed, and the console forks to run it."
        return 0
    fi
    mkdir -m 700 "$work/runtime" "$work/elsewhere"
    dbus-daemon --session --nofork --address="unix:path=$work/elsewhere/bus" --print-address 3 \
        3>"$work/bus" >/dev/null 2>&1 &
    wait_until test -s "$work/bus"
    ln -s ../elsewhere/bus "$work/runtime/bus"
    local pair runtime address preload
    preload="$(ldd "$bin/qxshell" | awk '/libasan/ {print $3}') $build/bin/libtells_forks.so"
    # "ADDRESS RUNTIME", "-" for neither.
    for pair in "- -" "- $work/runtime" "autolaunch: -" "unix:path=$work/no-bus;autolaunch: -"; do
        read -r address runtime <<<"$pair"
        rm -f "$work/forks"
        (
            unset DBUS_SESSION_BUS_ADDRESS
            if [[ $address != - ]]; then export DBUS_SESSION_BUS_ADDRESS=$address; fi
            if [[ $runtime != - ]]; then export XDG_RUNTIME_DIR=$runtime; fi
            PATH=/usr/bin:/bin LD_PRELOAD=$preload TESSARK_FORKS=$work/forks exec "$bin/qxshell"
        ) 2>"$work/errors" &
        console=$!
        wait_until has_frame
        focus_frame
        exit_through_menu
        expect_exit 0
        grep -qx loaded "$work/forks" || fail "the console was not watched for forks"
        ! grep -qx forked "$work/forks" || fail "the console forked (address and runtime: $pair)"
    done
}

SaysHowToGetADisplay() {
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/qxshell" 2>"$work/errors" || code=$?
    ((code == 7)) || fail "the exit code is $code, not 7"
    grep -qF "There is no display" "$work/errors" || fail "it does not say what is missing"
}

# A display that is named but cannot be reached is told of, and the console ends without a core
# dump, and without losing what it wrote to its standard output.
SaysItsDisplayCannotBeOpened() {
    local number=100 code=0 preload
    while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do ((++number)); done
    preload="$(ldd "$bin/qxshell" | awk '/libasan/ {print $3}') $build/bin/libsays_started.so"
    DISPLAY=:$number LD_PRELOAD=$preload "$bin/qxshell" 2>"$work/errors" | cat >"$work/output" ||
        code=${PIPESTATUS[0]}
    ((code == 7)) || fail "the exit code is $code, not 7"
    grep -qxF "The display :$number cannot be opened." "$work/errors" || fail "it does not say so"
    grep -qx "started" "$work/output" || fail "what it wrote to its standard output is lost"
}

# A toolkit that cannot start for another reason says so in its own words, without blaming the
# display, and without a core dump either.
SaysWhyItsToolkitCannotStart() {
    local code=0
    QT_QPA_PLATFORM=tessark-missing "$bin/qxshell" 2>"$work/errors" || code=$?
    ((code == 7)) || fail "the exit code is $code, not 7"
    ! grep -q "cannot be opened" "$work/errors" || fail "it blames the display"
    grep -q "no Qt platform plugin could be initialized" "$work/errors" || fail "it does not say why"
}

# A session's end sends SIGTERM and SIGHUP together: the console closes as Exit would close it,
# and keeps its settings.
EndsAsTheSessionEnds() {
    start "$bin"
    wait_until has_frame
    focus_frame
    xdotool key alt+p
    wait_until windows_titled "Display the options menu"
    xdotool key c
    wait_until windows_titled "Tessark Administrator"
    kill -TERM "$console"
    kill -HUP "$console"
    expect_exit 0
    grep -q '^ConfirmOnDelete=0' "$TESSARK_HOME/QXSHELL.INI" || fail "the option was not saved"
}

# The display that goes away as the console runs ends it at once, without a crash, and what was
# written to its standard output is not lost, also when the output and the errors are pipes.
EndsWhenItsDisplayGoesAway() {
    # The sanitizers' runtime, where the program has one, has to come first.
    local preload readers=()
    preload="$(ldd "$bin/qxshell" | awk '/libasan/ {print $3}') $build/bin/libsays_started.so"
    mkfifo "$work/output-pipe" "$work/errors-pipe"
    cat "$work/output-pipe" >"$work/output" &
    readers+=($!)
    cat "$work/errors-pipe" >"$work/errors" &
    readers+=($!)
    LD_PRELOAD=$preload "$bin/qxshell" >"$work/output-pipe" 2>"$work/errors-pipe" &
    console=$!
    wait_until has_frame
    kill "$display_server"
    expect_exit 1
    wait "${readers[@]}"
    ! grep -q "Sanitizer" "$work/errors" || fail "the console crashed"
    grep -qx "started" "$work/output" || fail "what it wrote to its standard output is lost"
}

touch "$work/errors"
# The toolkit looks for a session bus, whose library keeps some memory to the end.
echo "leak:libdbus-1" >"$work/known-leaks"
export LSAN_OPTIONS=suppressions=$work/known-leaks
"$bin/qxnetwork" create >/dev/null
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
display_server=$!
wait_until test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
"$2"
