#!/bin/sh
# What the Orca screen reader says of a quiz by the keyboard alone, for a
# check by hand: the program (from the build folder) with a one-question
# bank of its own runs on a virtual X server (xvfb-run) with a D-Bus session
# (dbus-run-session) and Orca; xdotool types the keys; the script reads what
# Orca spoke from its debug log, prints it, and says whether each thing a
# pupil must hear was heard, in order.
#   tools/orca-check.sh [build folder]          default: build
# Needs Debian's orca and xdotool (sudo apt-get install orca xdotool), which
# the build and the tests do not.
set -eu

if [ "${1:-}" = --inside ]; then
    # On the virtual server, in the D-Bus session: Orca, then the program.
    folder=$2
    export HOME="$folder/home"
    mkdir -p "$HOME"
    orca --debug-file="$folder/orca.log" >"$folder/orca.out" 2>&1 &
    orca=$!
    for _ in $(seq 50); do
        grep -q "Screen reader on" "$folder/orca.log" 2>/dev/null && break
        sleep 0.2
    done
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE= "$folder/vantor" >"$folder/vantor.out" 2>&1 &
    program=$!
    xdotool search --sync --onlyvisible --name Vantor windowfocus --sync
    sleep 2
    # The mode choice, the Custom tile, one question, an answer chosen by its
    # digit and moved from by an arrow, the results.
    for key in n Tab Right Right Right Return Home shift+Tab Return Down 2 Up Return; do
        xdotool key "$key"
        sleep 1.5
    done
    kill "$program" "$orca"
    wait
    exit 0
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$here/$build ;; esac
for tool in orca xdotool xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: sudo apt-get install orca xdotool xvfb" >&2; exit 2; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/data/orvel/system" "$folder/data/orvel/images" "$folder/data/orvel/temp"
printf '1~Capital of Arvenia?$Tolm*Brask*Oddery**\r\n' >"$folder/data/orvel/system/questions.dat"
cp "$build/vantor" "$build/vantor-httpclient.so" "$folder/"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- "$0" --inside "$folder" 2>/dev/null

speech=$folder/speech.txt
# Lines such as: 12:00:01.5 - SPEECH OUTPUT: 'Results panel.'{'established': False}
sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$folder/orca.log" >"$speech"
echo "Orca said:"
sed 's/^/    /' "$speech"
echo

# What a pupil must hear, in this order (extended regular expressions),
# each looked for after the last one heard.
tr '\n' ' ' <"$speech" | awk '
    BEGIN { missing = 0 }
    {
        n = split("Vantor 1\\.0 beta / .* frame\n" \
                  "Choose a quiz panel\\. Easy\\. selected radio button answer only \"easy\" questions\\.\n" \
                  "Quick Quiz, 25 questions push button\\.\n" \
                  "Custom Quiz push button\\.\n" \
                  "Custom quiz panel\\. Number of questions slider 10\\.\n" \
                  "Start Quiz push button\\.\n" \
                  "Quiz panel\\. Question 1 of 1 Capital of Arvenia\\? label\\.\n" \
                  "(Tolm|Brask|Oddery)\\. not selected radio button 1 of 3\\.\n" \
                  "(Tolm|Brask|Oddery)\\. selected radio button 2 of 3\\.\n" \
                  "(Tolm|Brask|Oddery)\\. selected radio button 1 of 3\\.\n" \
                  "Results panel\\. Score: (0|100) % Questions answered correctly: [01] Questions answered incorrectly: [01]",
                  expected, "\n")
        heard = $0
        for (i = 1; i <= n; ++i) {
            if (match(heard, expected[i])) {
                print "heard:     " expected[i]
                heard = substr(heard, RSTART + RLENGTH)
            } else {
                print "not heard: " expected[i]
                missing = 1
            }
        }
    }
    END { exit missing }'
