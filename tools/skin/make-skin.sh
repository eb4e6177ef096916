#!/usr/bin/env bash
# Draws the thin client's skin pictures into resources/thinclient/skin/.
# Needs ImageMagick (6 or 7) and cwebp. Fixed seeds keep the output stable.
#   tools/skin/make-skin.sh [OUTDIR]        KEEP_TMP=1 keeps the work files
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../resources/thinclient/skin}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if command -v convert >/dev/null 2>&1; then IM=convert; else IM=magick; fi
command -v cwebp >/dev/null 2>&1 || { echo "make-skin: cwebp is missing (Debian package webp)" >&2; exit 1; }

T=$(mktemp -d)
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$T"' EXIT
[ -n "${KEEP_TMP:-}" ] && echo "work files: $T"

# PNG files without time stamps, so reruns give the same bytes.
PNGOPT=(-strip -define png:exclude-chunk=date,time)
png24() { $IM "$1" +repage -alpha off "${PNGOPT[@]}" "PNG24:$2"; }
png32() { $IM "$1" +repage -alpha set "${PNGOPT[@]}" "PNG32:$2"; }
webp() { cwebp -quiet -q 90 -alpha_q 100 -m 6 "$1" -o "$2"; }

# A serif face for the lettering when one is installed; without one the lettering is left out.
fonts=$($IM -list font 2>/dev/null | sed -n 's/^ *Font: //p')
pickfont() { local f; for f in "$@"; do grep -qx "$f" <<<"$fonts" && { echo "$f"; return; }; done; echo ""; }
FONT=$(pickfont DejaVu-Serif-Bold DejaVu-Serif-Condensed-Bold)
FONT2=$(pickfont DejaVu-Serif DejaVu-Serif-Condensed)

# Colour ramp for polished gold: dark bronze -> gold -> pale highlight.
$IM \( -size 1x70 gradient:'#1c1204'-'#6b4a14' \) \
    \( -size 1x80 gradient:'#6b4a14'-'#c7962f' \) \
    \( -size 1x60 gradient:'#c7962f'-'#f1d27a' \) \
    \( -size 1x46 gradient:'#f1d27a'-'#fff8dc' \) -append "$T/goldclut.miff"

# gold MASK OUT [BLUR] : gold metal in the shape of MASK (white on black), transparent elsewhere.
gold() {
  $IM "$1" -alpha off -colorspace gray \
    \( +clone -blur 0x"${3:-1.2}" -shade 120x40 -auto-level "$T/goldclut.miff" -clut \) \
    +swap -compose CopyOpacity -composite "$2"
}

# stone W H SEED OUT DARK LIGHT : dark grainy stone surface.
stone() {
  $IM -size "$1x$2" -seed "$3" plasma:fractal -colorspace gray -blur 0x2 -auto-level \
    \( -size "$1x$2" xc:gray50 -seed "$(($3 + 1))" +noise Gaussian -colorspace gray -blur 0x0.7 \) \
    -compose Overlay -composite \
    \( +clone -shade 135x55 -auto-level \) -compose Overlay -composite \
    -auto-level -colorspace sRGB +level-colors "$5","$6" "$4"
}

# lines P1 P2 ... : an open polyline as separate segments (ImageMagick 6 closes open stroked paths).
lines() { local m="stroke-linecap round " p=$1; shift; for q in "$@"; do m+="line $p $q "; p=$q; done; echo "$m"; }

# canvas OUT ARGS... : a black W x H canvas, drawn on by ARGS (white drawing makes a mask).
canvas() { local o=$1; shift; $IM -size ${W}x${H} xc:black "$@" "$o"; }

# gem CX CY R LIGHTCOLOUR DEEPCOLOUR GLOWCOLOUR PREFIX : a round cut gem with its light.
gem() {
  local cx=$1 cy=$2 r=$3 d=$(($3 * 2 + 4))
  canvas "$T/${7}_m.miff" -fill white -draw "circle $cx,$cy $((cx + r)),$cy"
  $IM -size ${d}x${d} radial-gradient:"$4"-"$5" \
    \( -size ${d}x${d} xc:none -fill '#ffffffb8' \
       -draw "ellipse $((d * 37 / 100)),$((d * 33 / 100)) $((d * 15 / 100)),$((d / 10)) 0,360" -blur 0x$((r / 12 + 1)) \) \
    -compose Over -composite "$T/${7}_c.miff"
  canvas "$T/$7.miff" "$T/${7}_c.miff" -geometry +$((cx - d / 2))+$((cy - d / 2)) -compose Over -composite \
    "$T/${7}_m.miff" -alpha off -compose CopyOpacity -composite
  canvas "$T/${7}_glow.miff" -fill "$6" -draw "circle $cx,$cy $((cx + r * 2)),$cy" -blur 0x$((r)) \
    -fill "$4" -draw "circle $cx,$cy $((cx + r * 3 / 4)),$cy" -blur 0x$((r / 2))
}

########################################################################
# Launcher picture
makeLauncher() {
  W=1168; H=602
  OX=386; OY=146; OW=575; OH=330
  OX2=$((OX + OW - 1)); OY2=$((OY + OH - 1))
  PX1=18; PY1=18; PX2=$((W - 19)); PY2=$((H - 19)); PR=34
  CXL=202                      # centre of the left column
  CXR=1058                     # centre of the right column

  canvas "$T/l_mask.miff" -fill white -draw "roundrectangle $PX1,$PY1 $PX2,$PY2 $PR,$PR"

  # Surface: stone, lit from the middle, with a raised rim.
  stone $W $H 4711 "$T/l_stone.miff" '#08090d' '#4a4b57'
  $IM "$T/l_stone.miff" \( -size ${W}x${H} radial-gradient:'#ffffff'-'#505050' \) -compose Multiply -composite \
    \( "$T/l_mask.miff" -blur 0x7 -shade 120x45 -auto-level -level 20%,100% \) -compose Overlay -composite \
    "$T/l_surf.miff"

  # Gold trim: a heavy outer band and a thin inner line.
  canvas "$T/l_trim_m.miff" -fill none -stroke white \
    -strokewidth 6 -draw "roundrectangle $((PX1 + 5)),$((PY1 + 5)) $((PX2 - 5)),$((PY2 - 5)) $((PR - 5)),$((PR - 5))" \
    -strokewidth 1.6 -draw "roundrectangle $((PX1 + 16)),$((PY1 + 16)) $((PX2 - 16)),$((PY2 - 16)) $((PR - 14)),$((PR - 14))"
  gold "$T/l_trim_m.miff" "$T/l_trim.miff" 1.4

  # Plate for the minimise and close buttons (28 x 26 each, side by side from (969, 89)):
  # it sits on the top right corner of the bezel, drawn further down.
  BPX1=961; BPY1=83; BPX2=1032; BPY2=120

  # Bezel around the opening, with gold corner brackets and crests.
  BX1=$((OX - 20)); BY1=$((OY - 20)); BX2=$((OX2 + 20)); BY2=$((OY2 + 20)); BM=$(((BX1 + BX2) / 2))
  canvas "$T/l_bez_m.miff" -fill white -draw "roundrectangle $BX1,$BY1 $BX2,$BY2 12,12"
  brk=""
  for c in "$BX1 $BY1 1 1" "$BX2 $BY1 -1 1" "$BX1 $BY2 1 -1" "$BX2 $BY2 -1 -1"; do
    read -r x y sx sy <<<"$c"
    x=$((x - 5 * sx)); y=$((y - 5 * sy))
    if [ "$sx,$sy" = "-1,1" ]; then
      # Under the button plate only the upright arm remains, hanging from the plate.
      brk+="$(lines $x,$((y + 46 * sy)) $x,$((BPY2 + 2))) "
    else
      brk+="$(lines $x,$((y + 46 * sy)) $x,$y $((x + 46 * sx)),$y) "
    fi
  done
  canvas "$T/l_bez_line_m.miff" -fill none -stroke white -strokewidth 2.5 \
    -draw "roundrectangle $BX1,$BY1 $BX2,$BY2 12,12" \
    -strokewidth 1.4 -draw "rectangle $((OX - 6)),$((OY - 6)) $((OX2 + 6)),$((OY2 + 6))" \
    -strokewidth 4 -draw "$brk" \
    -stroke none -fill white \
    -draw "polygon $((BM - 34)),$((BY2 + 1)) $BM,$((BY2 - 7)) $((BM + 34)),$((BY2 + 1)) $BM,$((BY2 + 13))" \
    -draw "polygon $((BM - 34)),$((BY1 - 1)) $BM,$((BY1 + 7)) $((BM + 34)),$((BY1 - 1)) $BM,$((BY1 - 13))" \
    -fill black -draw "circle $BM,$((BY1 - 1)) $((BM + 4)),$((BY1 - 1))" -draw "circle $BM,$((BY2 + 1)) $((BM + 4)),$((BY2 + 1))"
  gold "$T/l_bez_line_m.miff" "$T/l_bez_line.miff" 1
  stone $W $H 99 "$T/l_bez_stone.miff" '#030305' '#1e1f27'
  $IM "$T/l_bez_stone.miff" \( "$T/l_bez_m.miff" -blur 0x5 -shade 300x40 -auto-level -level 15%,100% \) \
    -compose Overlay -composite "$T/l_bez_m.miff" -alpha off -compose CopyOpacity -composite "$T/l_bez.miff"

  # Banner hanging at the left, carrying the title and the emblem.
  NX1=$((CXL - 134)); NX2=$((CXL + 134)); NY1=46; NY2=494; NTIP=550
  banner="polygon $NX1,$NY1 $NX2,$NY1 $NX2,$NY2 $CXL,$NTIP $NX1,$NY2"
  canvas "$T/l_ban_m.miff" -fill white -draw "$banner"
  # Cloth: vertical folds times a fine weave, in deep crimson.
  BW=$((NX2 - NX1 + 1))
  $IM -size ${BW}x1 xc: -fx '0.62+0.22*sin(i/w*6.283*3.5+0.6)+0.12*sin(i/w*6.283*9+1.3)' \
    -scale ${BW}x${H}! \
    \( -size ${BW}x${H} xc:gray50 -seed 5 +noise Gaussian -colorspace gray -motion-blur 0x3+90 \) -compose Overlay -composite \
    \( -size ${BW}x${H} gradient:'#d0d0d0'-'#6a6a6a' \) -compose Multiply -composite \
    +level-colors '#140204','#9a1e26' "$T/l_ban_tex.miff"
  canvas "$T/l_ban_rgb.miff" "$T/l_ban_tex.miff" -geometry +$NX1+0 -compose Over -composite
  $IM "$T/l_ban_rgb.miff" \( "$T/l_ban_m.miff" -blur 0x4 -shade 120x50 -auto-level +level 28%,72% \) \
    -compose Overlay -composite "$T/l_ban_m.miff" -alpha off -compose CopyOpacity -composite "$T/l_ban.miff"
  canvas "$T/l_ban_line_m.miff" -fill none -stroke white -strokewidth 3.5 \
    -draw "$(lines $((NX1 + 8)),$((NY1 + 6)) $((NX1 + 8)),$((NY2 - 3)) $CXL,$((NTIP - 12)) $((NX2 - 8)),$((NY2 - 3)) $((NX2 - 8)),$((NY1 + 6)))" \
    -strokewidth 1.2 \
    -draw "$(lines $((NX1 + 15)),$((NY1 + 6)) $((NX1 + 15)),$((NY2 - 7)) $CXL,$((NTIP - 24)) $((NX2 - 15)),$((NY2 - 7)) $((NX2 - 15)),$((NY1 + 6)))" \
    -stroke none -fill white \
    -draw "roundrectangle $((NX1 - 14)),$((NY1 - 6)) $((NX2 + 14)),$((NY1 + 6)) 6,6" \
    -draw "circle $((NX1 - 16)),$NY1 $((NX1 - 8)),$NY1" -draw "circle $((NX2 + 16)),$NY1 $((NX2 + 8)),$NY1" \
    -draw "circle $CXL,$((NTIP - 2)) $((CXL + 7)),$((NTIP - 2))"
  gold "$T/l_ban_line_m.miff" "$T/l_ban_line.miff" 1.4

  # Title and a subtitle between two short rules.
  canvas "$T/l_title_m.miff"
  canvas "$T/l_sub_m.miff"
  if [ -n "$FONT" ]; then
    $IM -size 600x200 xc:black -fill white -font "$FONT" -pointsize 50 -kerning 5 \
      -gravity center -annotate +0+0 'VEYRA' -trim +repage "$T/l_title_t.miff"
    tw=$($IM "$T/l_title_t.miff" -format %w info:)
    canvas "$T/l_title_m.miff" "$T/l_title_t.miff" -geometry +$((CXL - tw / 2 + 3))+80 -compose Over -composite
  fi
  if [ -n "$FONT2" ]; then
    $IM -size 400x60 xc:black -fill white -font "$FONT2" -pointsize 14 -kerning 6 \
      -gravity center -annotate +0+0 'ONLINE' -trim +repage "$T/l_sub_t.miff"
    sw=$($IM "$T/l_sub_t.miff" -format %w info:)
    canvas "$T/l_sub_m.miff" "$T/l_sub_t.miff" -geometry +$((CXL - sw / 2 + 3))+152 -compose Over -composite
  fi
  SY=159
  $IM "$T/l_sub_m.miff" -fill white -stroke none \
    -draw "rectangle $((CXL - 100)),$SY $((CXL - 52)),$((SY + 1))" -draw "rectangle $((CXL + 52)),$SY $((CXL + 100)),$((SY + 1))" \
    -draw "polygon $((CXL - 108)),$SY.5 $((CXL - 101)),$((SY - 5)) $((CXL - 94)),$SY.5 $((CXL - 101)),$((SY + 6))" \
    -draw "polygon $((CXL + 108)),$SY.5 $((CXL + 101)),$((SY - 5)) $((CXL + 94)),$SY.5 $((CXL + 101)),$((SY + 6))" \
    "$T/l_sub_m.miff"
  gold "$T/l_title_m.miff" "$T/l_title.miff" 1.6
  gold "$T/l_sub_m.miff" "$T/l_sub.miff" 0.8

  # Emblem: gold rings, an eight-pointed star and a glowing gem.
  EX=$CXL; EY=322
  star=$(awk -v cx=$EX -v cy=$EY -v ro=74 -v ri=28 'BEGIN{pi=atan2(0,-1); s="";
    for(i=0;i<16;i++){a=-pi/2+i*pi/8; r=(i%2==0)?ro:ri; if(i%4==2) r=ro*0.7;
      s=s sprintf("%.1f,%.1f ", cx+r*cos(a), cy+r*sin(a))} print s}')
  ticks=$(awk -v cx=$EX -v cy=$EY 'BEGIN{pi=atan2(0,-1); s="";
    for(i=0;i<48;i++){a=i*pi/24; r1=(i%4==0)?92:96; r2=101;
      s=s sprintf("line %.1f,%.1f %.1f,%.1f ", cx+r1*cos(a), cy+r1*sin(a), cx+r2*cos(a), cy+r2*sin(a))} print s}')
  canvas "$T/l_emb_m.miff" -fill none -stroke white \
    -strokewidth 5 -draw "circle $EX,$EY $((EX + 106)),$EY" \
    -strokewidth 1.5 -draw "circle $EX,$EY $((EX + 88)),$EY" \
    -strokewidth 1.5 -draw "$ticks" \
    -strokewidth 1 -fill white -draw "polygon $star" \
    -fill black -stroke white -strokewidth 3 -draw "circle $EX,$EY $((EX + 28)),$EY"
  gold "$T/l_emb_m.miff" "$T/l_emb.miff" 1.5
  canvas "$T/l_emb_disc.miff" -fill white -draw "circle $EX,$EY $((EX + 104)),$EY"

  gem $EX $EY 25 '#d8fbff' '#0a3a7a' '#2f8cff' l_gem

  # Right column: a medallion with a violet gem on a gold rod.
  MY=$(((OY + OY2) / 2))
  canvas "$T/l_med_m.miff" -fill none -stroke white \
    -strokewidth 4 -draw "circle $CXR,$MY $((CXR + 34)),$MY" \
    -strokewidth 1.2 -draw "circle $CXR,$MY $((CXR + 27)),$MY" \
    -strokewidth 3 -draw "line $CXR,$((OY - 6)) $CXR,$((MY - 38))" -draw "line $CXR,$((MY + 38)) $CXR,$((OY2 + 6))" \
    -strokewidth 1 -draw "line $((CXR - 7)),$((OY + 12)) $((CXR - 7)),$((MY - 44))" -draw "line $((CXR + 7)),$((OY + 12)) $((CXR + 7)),$((MY - 44))" \
    -draw "line $((CXR - 7)),$((MY + 44)) $((CXR - 7)),$((OY2 - 12))" -draw "line $((CXR + 7)),$((MY + 44)) $((CXR + 7)),$((OY2 - 12))" \
    -stroke none -fill white \
    -draw "polygon $((CXR - 11)),$((OY - 6)) $CXR,$((OY - 24)) $((CXR + 11)),$((OY - 6)) $CXR,$((OY + 6))" \
    -draw "polygon $((CXR - 11)),$((OY2 + 6)) $CXR,$((OY2 + 24)) $((CXR + 11)),$((OY2 + 6)) $CXR,$((OY2 - 6))"
  gold "$T/l_med_m.miff" "$T/l_med.miff" 1.3
  gem $CXR $MY 19 '#f3d8ff' '#3a0a6a' '#9a4cff' l_gem2

  # Recessed plate for the minimise and close buttons at the top right.
  canvas "$T/l_plate_m.miff" -fill white -draw "roundrectangle $BPX1,$BPY1 $BPX2,$BPY2 8,8"
  canvas "$T/l_plate_line_m.miff" -fill none -stroke white -strokewidth 2.2 \
    -draw "roundrectangle $((BPX1 - 2)),$((BPY1 - 2)) $((BPX2 + 2)),$((BPY2 + 2)) 9,9"
  gold "$T/l_plate_line_m.miff" "$T/l_plate_line.miff" 1

  # Rivets near the bottom corners.
  riv=""
  for p in "$((PX1 + 30)) $((PY2 - 30))" "$((PX2 - 30)) $((PY2 - 30))"; do
    read -r x y <<<"$p"; riv+="circle $x,$y $((x + 5)),$y "
  done
  canvas "$T/l_riv_m.miff" -fill white -draw "$riv"
  gold "$T/l_riv_m.miff" "$T/l_riv.miff" 2

  # Put it together.
  $IM "$T/l_surf.miff" \
    \( "$T/l_bez_m.miff" -blur 0x9 -negate +level 35%,100% \) -compose Multiply -composite \
    "$T/l_bez.miff" -compose Over -composite \
    -fill '#040507' -stroke none -draw "rectangle $OX,$OY $OX2,$OY2" \
    "$T/l_bez_line.miff" -compose Over -composite \
    "$T/l_trim.miff" -compose Over -composite \
    \( "$T/l_plate_m.miff" -blur 0x3 -negate +level 30%,100% \) -compose Multiply -composite \
    -fill '#07080a' -draw "roundrectangle $BPX1,$BPY1 $BPX2,$BPY2 8,8" \
    "$T/l_plate_line.miff" -compose Over -composite \
    "$T/l_riv.miff" -compose Over -composite \
    "$T/l_gem2_glow.miff" -compose Screen -composite \
    "$T/l_med.miff" -compose Over -composite \
    "$T/l_gem2.miff" -compose Over -composite \
    \( "$T/l_ban_m.miff" -blur 0x8 -roll +6+8 -negate +level 35%,100% \) -compose Multiply -composite \
    "$T/l_ban.miff" -compose Over -composite \
    \( "$T/l_emb_disc.miff" -blur 0x2 -negate +level 45%,100% \) -compose Multiply -composite \
    "$T/l_gem_glow.miff" -compose Screen -composite \
    "$T/l_emb.miff" -compose Over -composite \
    "$T/l_gem.miff" -compose Over -composite \
    "$T/l_ban_line.miff" -compose Over -composite \
    \( "$T/l_title_m.miff" -blur 0x3 -roll +2+3 -negate +level 25%,100% \) -compose Multiply -composite \
    \( "$T/l_title_m.miff" -blur 0x9 -fill '#ffb040' -colorize 100 \
       \( "$T/l_title_m.miff" -blur 0x9 \) -compose Multiply -composite -evaluate Multiply 0.5 \) -compose Screen -composite \
    "$T/l_title.miff" -compose Over -composite \
    "$T/l_sub.miff" -compose Over -composite \
    "$T/l_rgb.miff"

  # Alpha: the panel, a soft warm glow around it, and a clear border.
  $IM "$T/l_mask.miff" -blur 0x5 -evaluate Multiply 0.6 "$T/l_mask.miff" -compose Lighten -composite \
    -shave 6x6 -bordercolor black -border 6x6 "$T/l_alpha.miff"
  $IM -size ${W}x${H} xc:'#c89030' "$T/l_rgb.miff" "$T/l_mask.miff" -compose Over -composite \
    "$T/l_alpha.miff" -alpha off -compose CopyOpacity -composite "$T/launcher.png"
  webp "$T/launcher.png" "$out/launcher_bg.webp"
}

########################################################################
# "Connecting" panel shown over the opening while updates are checked
makePlatform() {
  W=285; H=138
  QX1=10; QY1=10; QX2=$((W - 11)); QY2=$((H - 11)); QR=16
  canvas "$T/p_mask.miff" -fill white -draw "roundrectangle $QX1,$QY1 $QX2,$QY2 $QR,$QR"
  stone $W $H 321 "$T/p_stone.miff" '#07080c' '#40424e'
  $IM "$T/p_stone.miff" \( -size ${W}x${H} radial-gradient:'#ffffff'-'#606060' \) -compose Multiply -composite \
    \( "$T/p_mask.miff" -blur 0x4 -shade 120x45 -auto-level -level 20%,100% \) -compose Overlay -composite \
    "$T/p_surf.miff"
  canvas "$T/p_trim_m.miff" -fill none -stroke white \
    -strokewidth 3.5 -draw "roundrectangle $((QX1 + 3)),$((QY1 + 3)) $((QX2 - 3)),$((QY2 - 3)) $((QR - 3)),$((QR - 3))" \
    -strokewidth 1.1 -draw "roundrectangle $((QX1 + 10)),$((QY1 + 10)) $((QX2 - 10)),$((QY2 - 10)) $((QR - 8)),$((QR - 8))"
  gold "$T/p_trim_m.miff" "$T/p_trim.miff" 1
  # Spinner: a gold ring with twelve beads that fade around it, and a small gem in the middle.
  SX=62; SY=$((H / 2))
  $IM -size ${W}x${H} xc:black "$T/p_beads.miff"
  beads=""
  for i in $(seq 0 11); do
    read -r bx by lv <<<"$(awk -v i=$i -v cx=$SX -v cy=$SY 'BEGIN{pi=atan2(0,-1); a=-pi/2+i*pi/6;
      printf "%.1f %.1f %d", cx+27*cos(a), cy+27*sin(a), 25+int(75*(i+1)/12)}')"
    beads+=" -fill gray$lv -draw \"circle $bx,$by $(awk -v x=$bx -v i=$i 'BEGIN{printf "%.1f", x+2.2+i*0.17}'),$by\""
  done
  eval "$IM \"$T/p_beads.miff\" $beads \"$T/p_beads.miff\""
  canvas "$T/p_spin_m.miff" -fill none -stroke white -strokewidth 2.5 -draw "circle $SX,$SY $((SX + 36)),$SY" \
    -strokewidth 1 -draw "circle $SX,$SY $((SX + 18)),$SY"
  gold "$T/p_spin_m.miff" "$T/p_spin.miff" 1
  $IM -size ${W}x${H} xc:black -fill '#ffc860' -colorize 100 "$T/p_beads.miff" -compose Multiply -composite "$T/p_beads_c.miff"
  gem $SX $SY 11 '#d8fbff' '#0a3a7a' '#2f8cff' p_gem
  # Lettering to the right of the spinner.
  canvas "$T/p_text_m.miff"
  if [ -n "$FONT2" ]; then
    $IM -size 300x60 xc:black -fill white -font "$FONT2" -pointsize 15 -kerning 3 \
      -gravity center -annotate +0+0 'CONNECTING' -trim +repage "$T/p_text_t.miff"
    pw=$($IM "$T/p_text_t.miff" -format %w info:)
    canvas "$T/p_text_m.miff" "$T/p_text_t.miff" -geometry +$((180 - pw / 2))+$((SY - 16)) -compose Over -composite
  fi
  $IM "$T/p_text_m.miff" -fill white -stroke none \
    -draw "rectangle 122,$((SY + 9)) 238,$((SY + 9))" \
    -draw "polygon 180,$((SY + 4)) 185,$((SY + 9)) 180,$((SY + 14)) 175,$((SY + 9))" \
    -draw "circle 120,$((SY + 9)) 122,$((SY + 9))" -draw "circle 240,$((SY + 9)) 242,$((SY + 9))" \
    "$T/p_text_m.miff"
  gold "$T/p_text_m.miff" "$T/p_text.miff" 0.7
  $IM "$T/p_surf.miff" "$T/p_trim.miff" -compose Over -composite \
    \( -size ${W}x${H} xc:black -fill white -draw "circle $SX,$SY $((SX + 37)),$SY" -blur 0x2 -negate +level 40%,100% \) -compose Multiply -composite \
    "$T/p_beads_c.miff" -compose Screen -composite \
    \( "$T/p_beads_c.miff" -blur 0x3 \) -compose Screen -composite \
    "$T/p_spin.miff" -compose Over -composite \
    "$T/p_gem_glow.miff" -compose Screen -composite \
    "$T/p_gem.miff" -compose Over -composite \
    "$T/p_text.miff" -compose Over -composite \
    "$T/p_rgb.miff"
  $IM "$T/p_mask.miff" -blur 0x3 -evaluate Multiply 0.55 "$T/p_mask.miff" -compose Lighten -composite \
    -shave 3x3 -bordercolor black -border 3x3 "$T/p_alpha.miff"
  $IM -size ${W}x${H} xc:'#c89030' "$T/p_rgb.miff" "$T/p_mask.miff" -compose Over -composite \
    "$T/p_alpha.miff" -alpha off -compose CopyOpacity -composite "$T/platform.png"
  webp "$T/platform.png" "$out/platform_bg.webp"
}

########################################################################
# Minimise and close buttons of the launcher, 28 x 26, plain RGB.
makeLauncherButtons() {
  # Drawn four times larger and scaled down. States: n(ormal), h(over), p(ressed).
  launcherButton() { # KIND(close|minimize) STATE OUTFILE
    local kind=$1 st=$2 o=$3 sw=112 sh=104 top bot rimmod symcol glow dx=0
    local W=$sw H=$sh
    case "$kind-$st" in
      *-n)        top='#2e3039'; bot='#111217'; rimmod=100; symcol='#e3c67e'; glow='' ;;
      close-h)    top='#a3272a'; bot='#3e0708'; rimmod=125; symcol='#fff3d6'; glow='#ff5a3a' ;;
      minimize-h) top='#465068'; bot='#171b27'; rimmod=125; symcol='#fff3d6'; glow='#ffd27a' ;;
      close-p)    top='#1f0405'; bot='#4a0c0e'; rimmod=70;  symcol='#c79f5c'; glow=''; dx=4 ;;
      minimize-p) top='#08090c'; bot='#1b1d25'; rimmod=70;  symcol='#c79f5c'; glow=''; dx=4 ;;
    esac
    local sym
    if [ "$kind" = close ]; then
      sym="stroke-linecap round line $((38 + dx)),$((34 + dx)) $((74 + dx)),$((70 + dx)) line $((74 + dx)),$((34 + dx)) $((38 + dx)),$((70 + dx))"
    else
      sym="stroke-linecap round line $((37 + dx)),$((68 + dx)) $((75 + dx)),$((68 + dx))"
    fi
    canvas "$T/b_body_m.miff" -fill white -draw "roundrectangle 3,3 108,100 14,14"
    canvas "$T/b_rim_m.miff" -fill none -stroke white -strokewidth 5 -draw "roundrectangle 5,5 106,98 12,12"
    gold "$T/b_rim_m.miff" "$T/b_rim0.miff" 2
    $IM "$T/b_rim0.miff" -modulate $rimmod "$T/b_rim.miff"
    canvas "$T/b_sym_m.miff" -fill none -stroke white -strokewidth 9 -draw "$sym"
    local g=( -size ${W}x${H} xc:black )
    [ -n "$glow" ] && g=( \( "$T/b_sym_m.miff" -blur 0x10 -fill "$glow" -colorize 100 "$T/b_sym_m.miff" -blur 0x10 -compose Multiply -composite \) )
    $IM -size ${W}x${H} xc:'#07080a' \
      \( -size ${W}x${H} gradient:"$top"-"$bot" \) "$T/b_body_m.miff" -compose Over -composite \
      "${g[@]}" -compose Screen -composite \
      \( "$T/b_sym_m.miff" -roll +3+4 -blur 0x2 -negate +level 20%,100% \) -compose Multiply -composite \
      \( -size ${W}x${H} xc:"$symcol" \) "$T/b_sym_m.miff" -compose Over -composite \
      "$T/b_rim.miff" -compose Over -composite \
      -scale 28x26! "$T/b.miff"
    png24 "$T/b.miff" "$o"
  }
  for k in close minimize; do
    for s in n h p; do launcherButton $k $s "$out/${k}_$s.png"; done
  done
}

########################################################################
# Skinned window frame: background tile and title-bar buttons.
makeFrame() {
  W=126; H=101
  $IM -size ${W}x${H} xc:none \
    -fill '#020203' -draw "roundrectangle 0,0 125,100 7,7" \
    -fill '#b08a3c' -draw "roundrectangle 1,1 124,99 6,6" \
    -fill '#24252d' -draw "roundrectangle 2,2 123,98 5,5" \
    \( -size 122x26 gradient:'#454857'-'#1a1b22' \) -geometry +2+2 -compose SrcAtop -composite -compose Over \
    -fill '#f0d384' -draw "line 7,1 118,1" \
    -fill '#6d521d' -draw "line 2,28 123,28" -fill '#d6b062' -draw "line 2,29 123,29" -fill '#07080a' -draw "line 2,30 123,30" \
    -fill '#2a2b34' -draw "rectangle 2,31 6,95" -draw "rectangle 119,31 123,95" \
    -fill '#34353f' -draw "line 2,31 2,95" -draw "line 119,31 119,95" \
    -fill '#8a6a2c' -draw "line 6,31 6,95" -draw "line 119,31 119,95" \
    -fill '#0d0e12' -draw "rectangle 7,31 118,94" \
    -fill '#050507' -draw "line 7,31 118,31" -draw "line 7,31 7,94" \
    -fill '#2a2b34' -draw "rectangle 2,95 123,98" -fill '#8a6a2c' -draw "line 6,95 119,95" \
    "$T/f_base.miff"
  # Gold corner pieces mark the corners apart from the stretchable middle.
  canvas "$T/f_corner_m.miff" -fill none -stroke white -strokewidth 2.4 \
    -draw "$(lines 2,16 2,4 4,2 16,2) $(lines 109,2 121,2 123,4 123,16) $(lines 2,86 2,97 4,98 16,98) $(lines 109,98 121,98 123,97 123,86)" \
    -stroke none -fill white -draw "polygon 9,13 13,9 17,13 13,17" -draw "polygon 108,13 112,9 116,13 112,17"
  gold "$T/f_corner_m.miff" "$T/f_corner.miff" 0.7
  $IM "$T/f_base.miff" "$T/f_corner.miff" -compose Over -composite "$T/f_bg.miff"
  png32 "$T/f_bg.miff" "$out/frame_bg.png"

  # frameButton KIND STATE OUT : one 27 x 27 round title-bar button (drawn at 108 x 108).
  frameButton() {
    local kind=$1 st=$2 o=$3 c1 c2 rimmod symcol glow dx=0 sym
    local W=108 H=108
    case "$kind-$st" in
      *-n)     c1='#4a4d5c'; c2='#121319'; rimmod=100; symcol='#e3c67e'; glow='' ;;
      close-h) c1='#e0453a'; c2='#4a0808'; rimmod=125; symcol='#fff3d6'; glow='#ff5a3a' ;;
      *-h)     c1='#5a8ad0'; c2='#10203e'; rimmod=125; symcol='#fff3d6'; glow='#8cc8ff' ;;
      close-p) c1='#2a0405'; c2='#6a1010'; rimmod=70;  symcol='#c79f5c'; glow=''; dx=4 ;;
      *-p)     c1='#0a0b0e'; c2='#2a2c36'; rimmod=70;  symcol='#c79f5c'; glow=''; dx=4 ;;
    esac
    local X=$((54 + dx)) Y=$((54 + dx))
    case $kind in
      min)     sym="stroke-linecap round line $((X - 16)),$((Y + 12)) $((X + 16)),$((Y + 12))" ;;
      max)     sym="stroke-linejoin round fill none rectangle $((X - 16)),$((Y - 14)) $((X + 16)),$((Y + 14)) fill white rectangle $((X - 16)),$((Y - 14)) $((X + 16)),$((Y - 8))" ;;
      close)   sym="stroke-linecap round line $((X - 14)),$((Y - 14)) $((X + 14)),$((Y + 14)) line $((X + 14)),$((Y - 14)) $((X - 14)),$((Y + 14))" ;;
      totray)  sym="stroke-linecap round stroke-linejoin round line $((X - 20)),$((Y + 6)) $((X - 20)),$((Y + 18)) line $((X - 20)),$((Y + 18)) $((X + 20)),$((Y + 18)) line $((X + 20)),$((Y + 18)) $((X + 20)),$((Y + 6))
                 line $X,$((Y - 22)) $X,$((Y + 2)) fill white polygon $((X - 11)),$((Y - 3)) $((X + 11)),$((Y - 3)) $X,$((Y + 10))" ;;
      refresh) sym="$(lines $(awk -v x=$X -v y=$Y 'BEGIN{pi=atan2(0,-1); for(d=40;d<=290;d+=10) printf "%.1f,%.1f ", x+18*cos(d*pi/180), y+18*sin(d*pi/180)}')) stroke none fill white $(awk -v x=$X -v y=$Y 'BEGIN{pi=atan2(0,-1);
                 a=290*pi/180; px=x+18*cos(a); py=y+18*sin(a); tx=-sin(a); ty=cos(a); nx=cos(a); ny=sin(a);
                 printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f", px+tx*14, py+ty*14, px+nx*11-tx*3, py+ny*11-ty*3, px-nx*11-tx*3, py-ny*11-ty*3}')" ;;
    esac
    canvas "$T/fb_disc_m.miff" -fill white -draw "circle 54,54 54,6"
    canvas "$T/fb_rim_m.miff" -fill none -stroke white -strokewidth 7 -draw "circle 54,54 54,10"
    gold "$T/fb_rim_m.miff" "$T/fb_rim0.miff" 2.5
    $IM "$T/fb_rim0.miff" -modulate $rimmod "$T/fb_rim.miff"
    canvas "$T/fb_sym_m.miff" -fill none -stroke white -strokewidth 7 -draw "$sym"
    local g=( -size ${W}x${H} xc:black )
    [ -n "$glow" ] && g=( \( "$T/fb_sym_m.miff" -blur 0x8 -fill "$glow" -colorize 100 "$T/fb_sym_m.miff" -blur 0x8 -compose Multiply -composite \) )
    $IM -size ${W}x${H} radial-gradient:"$c1"-"$c2" -roll -10-14 \
      "${g[@]}" -compose Screen -composite \
      \( "$T/fb_sym_m.miff" -roll +3+4 -blur 0x2 -negate +level 25%,100% \) -compose Multiply -composite \
      \( -size ${W}x${H} xc:"$symcol" \) "$T/fb_sym_m.miff" -compose Over -composite \
      "$T/fb_rim.miff" -compose Over -composite \
      "$T/fb_disc_m.miff" -alpha off -compose CopyOpacity -composite \
      \( "$T/fb_disc_m.miff" -blur 0x4 -roll +2+4 -evaluate Multiply 0.7 -alpha copy -fill black -colorize 100 \) \
      +swap -compose Over -composite -scale 27x27! "$T/fb_$st.miff"
  }
  for k in min max close totray refresh; do
    for s in n h p; do frameButton $k $s "$T/fb_$s.miff"; done
    $IM "$T/fb_n.miff" "$T/fb_h.miff" "$T/fb_p.miff" +append "$T/fb_strip.miff"
    png32 "$T/fb_strip.miff" "$out/frame_$k.png"
  done
}

makeLauncher
makePlatform
makeLauncherButtons
makeFrame
