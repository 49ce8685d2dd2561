#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The installed manual pages, English and Japanese, say what the installed program does. Each
# exit status the pages give and each variable of their environment section is tried on the
# program, on a private X server with a window manager: a page that leaves out a status or a
# variable the program answers to, names one it does not, or gives a status or an answer the
# program does not give, fails. The pages also pass mandoc's checks, and the Japanese one shows
# no space where two source lines of Japanese text join.
# usage: manual.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$source/tests/e2e/lib/harness.sh"
e2e_begin --keep-going "$prefix/bin/zolvenda"
cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install failed"; e2e_end; }
english=$prefix/share/man/man6/zolvenda.6 japanese=$prefix/share/man/ja/man6/zolvenda.6

for page in "$english" "$japanese"; do
    lint=$(mandoc -Tlint -W warning "$page" 2>&1) || true
    [ -z "$lint" ] || fail "mandoc -Tlint warns of ${page#"$prefix"/}: $lint"
done
# The English page is clean of mandoc's style remarks too. (Counted in bytes, Japanese text
# overruns mandoc's 80 at 12 characters: the Japanese page gets no such line length.)
lint=$(mandoc -Tlint "$english" 2>&1) || true
[ -z "$lint" ] || fail "mandoc -Tlint remarks on the English page: $lint"

# The page as man shows it, each paragraph on one line.
shown() { LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$1" 2>/dev/null | col -bx; }
english_text=$(shown "$english") japanese_text=$(shown "$japanese")
stray=$(grep -o -E '.{0,12}[、。）」] [^ -~].{0,12}' <<<"$japanese_text")
[ -z "$stray" ] || fail "the Japanese page shows spaces where its lines join: $stray"

# section TEXT HEADING: the lines of that section.
section() { sed -n "/^$2\$/,/^[^ ]/p" <<<"$1" | sed '1d;$d'; }
# tags TEXT HEADING: the tags of the section's list, one a line (a tag naming two is two lines).
tags() {
    section "$1" "$2" | grep -E '^ {7}[A-Z0-9][A-Z0-9_]*([,、] ?[A-Z][A-Z0-9_]*)*( {2,}|$)' |
        sed -E 's/^ {7}//; s/ {2,}.*//; s/[,、] ?/\n/g'
}
# paragraph TEXT HEADING TAG: what the section says under TAG. (awk as Debian has it: mawk,
# without intervals in its patterns.)
paragraph() {
    section "$1" "$2" | awk -v tag="$3" '
        /^       [^ ]/ { if (found) exit; sub(/^ +/, ""); n = split($0, t, /[,、] ?|  +/)
                        for (i = 1; i <= n; i++) if (t[i] == tag) { found = 1; sub(/^[^ ]+(  +|$)/, "") } }
        found { print }'
}
# said LANGUAGE HEADING TAG WORDS: the page in LANGUAGE says WORDS under TAG.
said() {
    local text
    [ "$1" = en ] && text=$english_text || text=$japanese_text
    [ -z "$4" ] || grep -q -F -- "$4" <<<"$(paragraph "$text" "$2" "$3" | tr -s ' \n' ' ')" ||
        fail "the $1 page does not say \"$4\" under $2 $3"
}
# same_list WHAT LISTED TRIED: the page lists what this test tries, no more and no less.
same_list() {
    local listed tried
    listed=$(grep . <<<"$2" | sort -u) tried=$(grep . <<<"$3" | sort -u)
    [ "$listed" = "$tried" ] || fail "the $1 lists $(echo $listed), the program answers to $(echo $tried)"
}

# ---- The program, run as a player runs it

xsession_start 1600x1200 || { fail "no private X session"; e2e_end; }
trap 'xsession_stop; rm -rf "$prefix"' EXIT
own_display=$DISPLAY
nowhere=:$(n=87; while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done; echo $n)
out=$XS_TMP/out err=$XS_TMP/err

# run [VAR=VALUE...] -- ARGS...: the program on no display at all; sets CODE.
run() {
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${vars[@]}" "$GAME_BIN" "$@" \
        >"$out" 2>"$err"
    CODE=$?
}
# run_here ARGS...: the program with ARGS on the private display.
run_here() { run DISPLAY="$own_display" -- "$@"; }

# The width of the main window at scale 1, which the scaled runs are measured against.
width() { xwininfo -id "$WIN" | awk '/^ *Width:/ {print $NF}'; }
GAME_STDERR=$err
game_start && BASE_WIDTH=$(width) && xsession_close_by_keys "$GAME" "$WIN" c && xsession_exit_code "$GAME"
[ -n "${BASE_WIDTH:-}" ] || fail "the game did not open its window with no variable set"

# play VAR=VALUE SCALE: the game opens its window at SCALE and ends with status 0 on C; sets
# CODE.
play() {
    : >"$err"
    CODE=none
    game_start "$1" || return
    local want
    want=$(python3 -c "print(round($BASE_WIDTH * $2))")
    [ "$(width)" -ge $((want - 4)) ] && [ "$(width)" -le $((want + 4)) ] ||
        fail "$1: the window is $(width) pixels wide, not about $want (scale $2)"
    xsession_close_by_keys "$GAME" "$WIN" c || fail "$1: C did not end the game"
    xsession_exit_code "$GAME"
    CODE=$XS_EXIT
}

# another_server DEPTH: an X server of that colour depth without a window manager; sets OTHER
# (its display) and OTHER_PID.
another_server() {
    Xvfb -displayfd 3 -screen 0 "1024x768x$1" -nolisten tcp 3>"$XS_TMP/other" >/dev/null 2>&1 &
    OTHER_PID=$!
    XS_PIDS+=("$OTHER_PID")
    xs_until "$XS_TIMEOUT" test -s "$XS_TMP/other"
    OTHER=:$(cat "$XS_TMP/other")
}

# ---- EXIT STATUS: STATUS|what the English page says of it|what the Japanese page says|CASE

status_case() {
    case $1 in
    help) run -- --help ;;
    help-all) run -- --help-all ;;
    version) run -- --version ;;
    closed) play QT_SCALE_FACTOR= 1 ;;
    no-display) run DISPLAY="$nowhere" -- ;;
    no-display-option)
        run DISPLAY="$own_display" -- -display "$nowhere"
        grep -q -F "cannot open the display '$nowhere'" "$err" ||
            fail "-display $nowhere is not the display named: $(head -c 300 "$err")"
        ;;
    refused-value) run QT_FONT_DPI=abc -- ;;
    unknown-option) run_here --no-such-option ;;
    argument) run_here game.txt ;;
    depth-8)
        another_server 8
        run DISPLAY="$OTHER" --
        kill "$OTHER_PID"
        ;;
    lost)
        another_server 24
        DISPLAY=$OTHER "$GAME_BIN" 2>"$err" &
        local pid=$!
        XS_PIDS+=("$pid")
        DISPLAY=$OTHER xsession_wait_window "$pid" "$GAME_TITLE" >/dev/null ||
            fail "lost: the game did not open its window"
        kill "$OTHER_PID"
        xsession_exit_code "$pid"
        CODE=$XS_EXIT
        ;;
    esac
}

statuses=
while IFS='|' read -r status english_words japanese_words case; do
    E2E_CONTEXT="exit status $status, $case"
    status_case "$case"
    [ "$CODE" = "$status" ] || fail "the program ends with $CODE: $(head -c 300 "$err")"
    [ "$CODE" = "$status" ] && echo "ok: $case ends with $status"
    said en 'EXIT STATUS' "$status" "$english_words"
    said ja '終了ステータス' "$status" "$japanese_words"
    statuses+=$status$'\n'
done <<'EOF'
0|main window was closed|メインウィンドウが閉じられた|closed
0|--help|--help|help
0|--help-all|--help-all|help-all
0|--version|--version|version
1|no display could be opened|ディスプレイを開けない|no-display
1|no display could be opened|ディスプレイを開けない|no-display-option
1|display was lost|ディスプレイが失われた|lost
1|value of the environment was refused|環境変数の値を断った|refused-value
1|colour depth is below 15 bits|15 ビットより少ない色深度|depth-8
2|unknown option|知らないオプション|unknown-option
2|an argument|引数|argument
EOF
E2E_CONTEXT=
same_list "English page's EXIT STATUS" "$(tags "$english_text" 'EXIT STATUS')" "$statuses"
same_list "Japanese page's 終了ステータス" "$(tags "$japanese_text" '終了ステータス')" "$statuses"

# ---- ENVIRONMENT: VARIABLE|VALUE|ANSWER|what the English page says|what the Japanese one says
# ANSWER: played at a scale; "at 1, said": played at 1 with a line saying so; "refused": one line
# naming the variable, status 1, no window; "no display": one line naming the display tried.

variables=
while IFS='|' read -r variable value answer english_words japanese_words; do
    E2E_CONTEXT="$variable=$value" before=$E2E_FAILURES
    case $answer in
    refused)
        run DISPLAY="$own_display" "$variable=$value" --
        [ "$CODE" = 1 ] && [ "$(wc -l <"$err")" = 1 ] && grep -q -F "($variable" "$err" ||
            fail "not refused in one line naming $variable: status $CODE, $(head -c 300 "$err")"
        ;;
    'no display')
        run "$variable=$value" --
        [ "$CODE" = 1 ] && [ "$(wc -l <"$err")" = 1 ] && grep -q "cannot open .*display" "$err" ||
            fail "no display named: status $CODE, $(head -c 300 "$err")"
        ;;
    'at 1, said')
        play "$variable=$value" 1
        [ "$CODE" = 0 ] && grep -q -F "($variable) is below 1" "$err" && grep -q -F 'playing at 1' "$err" ||
            fail "not played at 1 with a line saying so: status $CODE, $(head -c 300 "$err")"
        ;;
    *)
        play "$variable=$value" "$answer"
        [ "$CODE" = 0 ] && ! grep -q '^zolvenda: ' "$err" ||
            fail "not played at $answer: status $CODE, $(head -c 300 "$err")"
        ;;
    esac
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $variable=$value: $answer"
    said en ENVIRONMENT "$variable" "$english_words"
    said ja '環境変数' "$variable" "$japanese_words"
    variables+=$variable$'\n'
done <<EOF
DISPLAY|$own_display|1|X display the game opens|X のディスプレイ
DISPLAY|$nowhere|no display|names the display tried|試したディスプレイ
QT_QPA_PLATFORM|xcb|1|window system interface Qt uses|ウィンドウシステム
QT_QPA_PLATFORM|wayland|no display|native Wayland client|Wayland のクライアント
QT_SCALE_FACTOR||1||
QT_SCALE_FACTOR|1.5|1.5|by a factor such as 1.5|1.5 などの倍率
QT_SCALE_FACTOR|0.5|at 1, said|such as 0.5, is played at 1|0.5 など 0 より大きく 1 より小さい倍率
QT_SCALE_FACTOR|0|refused|such as 0, -1 or abc, is refused|0、-1、abc などそれ以外の値は断ります
QT_SCALE_FACTOR|-1|refused||
QT_SCALE_FACTOR|abc|refused||
QT_SCALE_FACTOR|100|refused|too large for the screen|収まらないほど大きい倍率も断り
QT_SCREEN_SCALE_FACTORS|1.5|1.5|1.5 or name=1.5|1.5 や 名前=1.5
QT_SCREEN_SCALE_FACTORS|screen=0.5|at 1, said|taken as QT_SCALE_FACTOR takes it|QT_SCALE_FACTOR と同じに扱います
QT_SCREEN_SCALE_FACTORS|abc|refused||
QT_FONT_DPI|144|1.5|144 enlarges the windows by 144 / 96 = 1.5|144 ならウィンドウは 144 / 96 = 1.5 倍
QT_FONT_DPI|72|1|below 96 they stay at 1|96 より小さければ 1 倍のまま
QT_FONT_DPI|0|refused|such as 0, 96.5 or abc, is refused|0、96.5、abc などそれ以外の値は断ります
QT_FONT_DPI|96.5|refused||
QT_FONT_DPI|abc|refused||
QT_ENABLE_HIGHDPI_SCALING|1|1|Whole numbers, such as 0 or 1|0 や 1 などの整数
QT_ENABLE_HIGHDPI_SCALING|yes|refused|such as yes or true, is refused|yes、true などそれ以外の値は断ります
QT_USE_PHYSICAL_DPI|0|1|Whole numbers, such as 0 or 1|0 や 1 などの整数
QT_USE_PHYSICAL_DPI|true|refused|such as yes or true, is refused|yes、true などそれ以外の値は断ります
EOF
E2E_CONTEXT=
same_list "English page's ENVIRONMENT" "$(tags "$english_text" ENVIRONMENT)" "$variables"
same_list "Japanese page's 環境変数" "$(tags "$japanese_text" '環境変数')" "$variables"
e2e_end "the manual pages' exit statuses and environment hold"
