#!/bin/bash
# Draws the question pictures of the sample bank into data/orvel/images/.
#
# Run by hand from anywhere, after changing a picture:
#     bash data/make-pictures.sh
# Needs Debian's imagemagick (convert), gawk/mawk (awk) and fonts-dejavu-core.
# The JPEGs it writes are committed, so the build never runs this script.
#
# The main window shows a picture of up to 281 x 176 at its own size and
# scales a larger one down into that box; most pictures here fit, and a few
# are larger (281 x 240, 300 x 176, 320 x 200) so that scaling gets real
# content too.  About half the pictures are progressive JPEGs and the rest
# baseline, so that both decoding paths get real content.
set -euo pipefail

OUT="$(cd "$(dirname "$0")" && pwd)/orvel/images"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$OUT"

INK='#2b2b2b'
PAPER='#fffdf6'

# save NAME base|prog [extra convert options...]  -- reads the drawing (MIFF) on stdin.
# Pictures are stored as three-component colour JPEGs without metadata.
save() {
    local name=$1 mode=$2
    shift 2
    local interlace=None
    [ "$mode" = prog ] && interlace=JPEG
    convert miff:- -strip -type TrueColor -quality 90 -sampling-factor 2x2 -interlace "$interlace" "$@" \
        "$OUT/$name.jpg"
}

# canvas W H -- the convert options that start a picture of that size.
canvas() { echo "-size ${1}x${2} xc:$PAPER"; }

# polygon CX CY R SIDES ROTATION_DEG -- points of a regular polygon, first vertex straight up.
polygon() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v n="$4" -v rot="$5" 'BEGIN {
        pi = atan2(0, -1)
        for (i = 0; i < n; i++) {
            a = (rot + 360 * i / n) * pi / 180
            printf "%s%.1f,%.1f", (i ? " " : ""), cx + r * sin(a), cy - r * cos(a)
        }
    }'
}

# star CX CY OUTER INNER POINTS -- points of a star outline.
star() {
    awk -v cx="$1" -v cy="$2" -v ro="$3" -v ri="$4" -v n="$5" 'BEGIN {
        pi = atan2(0, -1)
        for (i = 0; i < 2 * n; i++) {
            r = (i % 2) ? ri : ro
            a = (180 * i / n) * pi / 180
            printf "%s%.1f,%.1f", (i ? " " : ""), cx + r * sin(a), cy - r * cos(a)
        }
    }'
}

# sector CX CY R FROM_DEG TO_DEG -- a filled pie slice, angles clockwise from straight up.
sector() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v a1="$4" -v a2="$5" 'BEGIN {
        pi = atan2(0, -1)
        x1 = cx + r * sin(a1 * pi / 180); y1 = cy - r * cos(a1 * pi / 180)
        x2 = cx + r * sin(a2 * pi / 180); y2 = cy - r * cos(a2 * pi / 180)
        printf "path \047M %d,%d L %.1f,%.1f A %d,%d 0 %d,1 %.1f,%.1f Z\047", \
            cx, cy, x1, y1, r, r, (a2 - a1 > 180), x2, y2
    }'
}

# clock_draw CX CY R HOUR MINUTE -- -draw primitives of a clock face with hands.
clock_draw() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v h="$4" -v m="$5" -v ink="$INK" 'BEGIN {
        pi = atan2(0, -1)
        printf "fill #fff6d8 stroke %s stroke-width 4 circle %d,%d %d,%d ", ink, cx, cy, cx + r, cy
        for (i = 0; i < 60; i++) {
            a = i * 6 * pi / 180
            inner = (i % 5) ? r - 6 : r - 12
            w = (i % 5) ? 1 : 3
            printf "stroke-width %d line %.1f,%.1f %.1f,%.1f ", w,
                cx + inner * sin(a), cy - inner * cos(a),
                cx + (r - 3) * sin(a), cy - (r - 3) * cos(a)
        }
        size = r * 0.22
        printf "stroke none fill %s font-size %.1f ", ink, size
        for (n = 1; n <= 12; n++) {
            a = n * 30 * pi / 180
            x = cx + 0.72 * r * sin(a) - 0.31 * size * length(n "")
            y = cy - 0.72 * r * cos(a) + 0.36 * size
            printf "text %.1f,%.1f \"%d\" ", x, y, n
        }
        ah = ((h % 12) + m / 60) * 30 * pi / 180
        am = m * 6 * pi / 180
        printf "stroke %s stroke-linecap round stroke-width %.1f line %d,%d %.1f,%.1f ", ink,
            r * 0.08, cx, cy, cx + 0.48 * r * sin(ah), cy - 0.48 * r * cos(ah)
        printf "stroke #b22222 stroke-width %.1f line %d,%d %.1f,%.1f ",
            r * 0.04, cx, cy, cx + 0.82 * r * sin(am), cy - 0.82 * r * cos(am)
        printf "stroke none fill %s circle %d,%d %d,%d", ink, cx, cy, cx + 5, cy
    }'
}

# clock NAME W H CX CY R HOUR MINUTE base|prog
clock() {
    convert $(canvas "$2" "$3") -font "$FONT" -draw "$(clock_draw "$4" "$5" "$6" "$7" "$8")" miff:- |
        save "$1" "$9"
}

# ---- clocks -------------------------------------------------------------
clock clock-three   281 176 140 88 82 3 0  base
clock clock-half    176 176  88 88 82 9 30 prog
clock clock-quarter 281 176 140 88 82 4 45 prog
# Wider than the picture box: the face sits inside the part that shows.
clock clock-twenty  320 200 165 90 80 7 20 base

# ---- counting sides and points ------------------------------------------
convert $(canvas 281 176) -fill '#6fa8dc' -stroke "$INK" -strokewidth 4 \
    -draw "polygon $(polygon 140 92 78 5 0)" miff:- | save shape-pentagon base
convert $(canvas 240 176) -fill '#f6b26b' -stroke "$INK" -strokewidth 4 \
    -draw "polygon $(polygon 120 88 80 6 30)" miff:- | save shape-hexagon prog
convert $(canvas 281 176) -fill '#93c47d' -stroke "$INK" -strokewidth 4 \
    -draw "polygon $(polygon 140 88 80 8 22.5)" miff:- | save shape-octagon base
convert $(canvas 200 176) -fill '#ffd966' -stroke "$INK" -strokewidth 3 \
    -draw "polygon $(star 100 92 82 34 5)" miff:- | save star-points base

# ---- counting dots --------------------------------------------------------
dots=""
for p in 40,40 120,30 215,55 70,110 160,95 240,140 125,150; do
    x=${p%,*} y=${p#*,}
    dots+="circle $x,$y $((x + 14)),$y "
done
convert $(canvas 281 176) -fill '#cc4125' -stroke "$INK" -strokewidth 2 -draw "$dots" miff:- |
    save dots-seven prog

red="" blue=""
for p in 30,30 150,45 95,120 230,100 180,150; do
    x=${p%,*} y=${p#*,}
    red+="circle $x,$y $((x + 11)),$y "
done
for p in 80,40 200,25 255,50 40,90 130,80 180,100 250,150 30,150 140,150 210,60 95,160; do
    x=${p%,*} y=${p#*,}
    blue+="circle $x,$y $((x + 11)),$y "
done
convert $(canvas 281 176) -stroke "$INK" -strokewidth 2 \
    -fill '#d92b2b' -draw "$red" -fill '#3d6fd1' -draw "$blue" miff:- | save dots-red base

# ---- charts ----------------------------------------------------------------
convert $(canvas 281 176) -stroke "$INK" -strokewidth 2 \
    -draw "line 20,160 265,160 line 20,160 20,10" \
    -fill '#d93b3b' -draw "rectangle 40,90 85,159" \
    -fill '#3fa34d' -draw "rectangle 100,25 145,159" \
    -fill '#3d6fd1' -draw "rectangle 160,60 205,159" \
    -fill '#f1c232' -draw "rectangle 220,110 255,159" miff:- | save bars-tallest prog

# Values: A 4, B 7, C 9, D 2 on a 0-10 scale; 14 pixels per unit from y = 160.
grid=""
labels=""
for v in 0 2 4 6 8 10; do
    y=$((160 - 14 * v))
    grid+="line 40,$y 270,$y "
    labels+="text $((v < 10 ? 20 : 12)),$((y + 5)) '$v' "
done
convert $(canvas 281 240) -font "$FONT" -pointsize 13 \
    -stroke '#c8c8c8' -strokewidth 1 -draw "$grid" \
    -stroke "$INK" -strokewidth 2 -draw "line 40,160 40,14" \
    -stroke "$INK" -strokewidth 1 -fill '#6fa8dc' \
    -draw "rectangle 60,104 95,160 rectangle 115,62 150,160 rectangle 170,34 205,160 rectangle 225,132 260,160" \
    -stroke none -fill "$INK" -draw "$labels" \
    -draw "text 73,175 'A' text 128,175 'B' text 183,175 'C' text 238,175 'D'" \
    -fill '#9a9a9a' -pointsize 12 -draw "text 60,220 'Books read by four friends'" miff:- |
    save bars-values base

# Shares: blue 45 %, red 25 %, green 18 %, yellow 12 %.
convert $(canvas 281 176) -stroke "$INK" -strokewidth 2 \
    -fill '#3d6fd1' -draw "$(sector 140 88 80 0 162)" \
    -fill '#d93b3b' -draw "$(sector 140 88 80 162 252)" \
    -fill '#3fa34d' -draw "$(sector 140 88 80 252 316.8)" \
    -fill '#f1c232' -draw "$(sector 140 88 80 316.8 360)" miff:- |
    save pie-largest prog

# ---- fractions of a circle --------------------------------------------------
convert $(canvas 176 176) -stroke "$INK" -strokewidth 3 \
    -fill white -draw "circle 88,88 168,88" \
    -fill '#e69138' -draw "$(sector 88 88 80 0 90)" \
    -draw "line 8,88 168,88 line 88,8 88,168" miff:- | save pie-quarter base

# Six equal sectors, four of them shaded.
sectors=""
for i in 0 1 2 3 4 5; do
    sectors+="line 140,88 $(polygon 140 88 80 6 $((i * 60)) | cut -d' ' -f1) "
done
convert $(canvas 281 176) -stroke "$INK" -strokewidth 3 \
    -fill white -draw "circle 140,88 220,88" \
    -fill '#8e7cc3' -draw "$(sector 140 88 80 0 240)" \
    -fill none -draw "$sectors" miff:- | save pie-sixths prog

# ---- angles ----------------------------------------------------------------
convert $(canvas 200 160) -stroke "$INK" -strokewidth 5 -fill none \
    -draw "line 40,130 180,130 line 40,130 40,15" \
    -strokewidth 2 -draw "rectangle 40,110 60,130" miff:- | save angle-right base
# About 130 degrees between the two arms.
convert $(canvas 281 176) -stroke "$INK" -strokewidth 5 -fill none \
    -draw "line 150,140 270,140 line 150,140 60,33" \
    -stroke '#b22222' -strokewidth 3 -draw "path 'M 185,140 A 35,35 0 0,0 127.5,113.2'" miff:- |
    save angle-obtuse prog

# ---- colours ---------------------------------------------------------------
paint() {  # paint NAME COLOUR1 COLOUR2 base|prog
    convert $(canvas 281 176) -font "$BOLD" -stroke "$INK" -strokewidth 3 \
        -fill "$2" -draw "circle 65,85 115,85" \
        -fill "$3" -draw "circle 215,85 265,85" \
        -stroke none -fill "$INK" -pointsize 44 -draw "text 124,101 '+'" miff:- | save "$1" "$4"
}
paint mix-blue-yellow '#1f5fd1' '#ffe119' base
paint mix-red-white   '#e01f1f' '#ffffff' prog

pattern=""
colours=('#d92b2b' '#3d6fd1' '#d92b2b' '#3d6fd1' '#d92b2b')
for i in 0 1 2 3 4; do
    x=$((58 + 40 * i))
    pattern+="fill ${colours[$i]} circle $x,88 $((x + 16)),88 "
done
# Wider than the picture box: the row starts at x = 42 so that it all shows.
convert $(canvas 300 176) -font "$BOLD" -stroke "$INK" -strokewidth 2 -draw "$pattern" \
    -fill none -strokewidth 2 -draw "stroke-dasharray 4 3 rectangle 242,70 278,106" \
    -stroke none -fill "$INK" -pointsize 24 -draw "text 252,97 '?'" miff:- |
    save pattern-next base

# ---- solids and grids -------------------------------------------------------
convert $(canvas 281 176) -stroke "$INK" -strokewidth 3 \
    -fill '#a4c2f4' -draw "polygon 80,60 180,60 180,160 80,160" \
    -fill '#cfe2f3' -draw "polygon 80,60 120,20 220,20 180,60" \
    -fill '#6d9eeb' -draw "polygon 180,60 220,20 220,120 180,160" miff:- |
    save cube-edges base

convert $(canvas 200 176) -stroke "$INK" -strokewidth 4 -fill '#fce5cd' \
    -draw "rectangle 30,18 170,158" -fill none \
    -draw "line 100,18 100,158 line 30,88 170,88" miff:- | save squares-grid prog

convert $(canvas 176 176) -stroke "$INK" -strokewidth 4 -fill '#b6d7a8' \
    -draw "rectangle 28,28 148,148" miff:- | save symmetry-square prog

# Grid squares of 30 pixels; the origin at (40, 160), the dot at (3, 2).
gridlines=""
for i in 0 1 2 3 4 5 6 7; do
    gridlines+="line $((40 + 30 * i)),10 $((40 + 30 * i)),160 "
done
for j in 0 1 2 3 4 5; do
    gridlines+="line 40,$((160 - 30 * j)) 250,$((160 - 30 * j)) "
done
xnums="" ynums=""
for i in 1 2 3 4 5 6 7; do xnums+="text $((36 + 30 * i)),175 '$i' "; done
for j in 1 2 3 4 5; do ynums+="text 24,$((165 - 30 * j)) '$j' "; done
convert $(canvas 281 240) -font "$FONT" -pointsize 12 \
    -stroke '#c8c8c8' -strokewidth 1 -draw "$gridlines" \
    -stroke "$INK" -strokewidth 2 -draw "line 40,160 255,160 line 40,160 40,5" \
    -stroke none -fill "$INK" -draw "$xnums $ynums text 26,174 '0'" \
    -fill '#d92b2b' -stroke "$INK" -strokewidth 1 -draw "circle 130,100 137,100" \
    -stroke none -fill '#9a9a9a' -draw "text 40,220 'x across, y up'" miff:- |
    save grid-point base

# ---- measuring ---------------------------------------------------------------
# A 0-10 cm ruler, 24 pixels per centimetre from x = 20; the line spans 0 to 7.
ticks="" nums=""
for i in $(seq 0 20); do
    x=$((20 + 12 * i))
    len=$((i % 2 ? 10 : 18))
    ticks+="line $x,90 $x,$((90 + len)) "
done
for i in $(seq 0 10); do
    nums+="text $((16 + 24 * i - (i == 10 ? 4 : 0))),128 '$i' "
done
convert $(canvas 281 176) -font "$FONT" -pointsize 12 \
    -stroke "$INK" -strokewidth 2 -fill '#fff2cc' -draw "rectangle 10,90 270,140" \
    -strokewidth 1 -draw "$ticks" \
    -stroke none -fill "$INK" -draw "$nums" \
    -stroke '#d92b2b' -strokewidth 6 -draw "line 20,60 188,60" miff:- |
    save ruler-line base -sampling-factor 1x1

# A horizontal thermometer from 0 to 40 degrees, 5 pixels per degree from x = 40.
ticks="" nums=""
for t in $(seq 0 5 40); do
    x=$((40 + 5 * t))
    len=$((t % 10 ? 8 : 14))
    ticks+="line $x,62 $x,$((62 - len)) "
done
for t in 0 10 20 30 40; do
    nums+="text $((40 + 5 * t - (t ? 8 : 4))),40 '$t' "
done
convert $(canvas 281 176) -font "$FONT" -pointsize 13 \
    -stroke "$INK" -strokewidth 2 -fill white -draw "roundrectangle 30,66 250,86 10,10" \
    -fill '#d92b2b' -draw "circle 30,76 50,76" \
    -stroke none -draw "rectangle 40,70 165,82" \
    -stroke "$INK" -strokewidth 1 -draw "$ticks" \
    -stroke none -fill "$INK" -draw "$nums text 256,82 '°C'" miff:- |
    save thermometer prog

# ---- dice and directions -------------------------------------------------------
die() {  # die X Y N -- a die face with its top-left corner at X,Y
    local x=$1 y=$2 n=$3 pips=""
    local -a at
    case $n in
        4) at=(20,20 60,20 20,60 60,60) ;;
        6) at=(20,18 60,18 20,40 60,40 20,62 60,62) ;;
    esac
    for p in "${at[@]}"; do
        local px=$((x + ${p%,*})) py=$((y + ${p#*,}))
        pips+="circle $px,$py $((px + 7)),$py "
    done
    echo "fill white stroke $INK stroke-width 3 roundrectangle $x,$y $((x + 80)),$((y + 80)) 12,12 fill $INK stroke none $pips"
}
convert $(canvas 281 176) -draw "$(die 40 48 4) $(die 160 48 6)" miff:- | save dice-sum base

convert $(canvas 281 176) -font "$BOLD" -pointsize 22 \
    -stroke "$INK" -strokewidth 2 -fill none -draw "circle 140,95 140,20" \
    -stroke none -fill "$INK" -draw "text 132,16 'N'" \
    -draw "polygon 140,20 134,32 146,32" \
    -fill '#d92b2b' -draw "polygon 90,88 180,88 180,74 210,95 180,116 180,102 90,102" miff:- |
    save compass-arrow prog

echo "Pictures written to $OUT"
