#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# cmake --install into a scratch prefix lays down exactly the desktop program's files, the
# desktop entry and metainfo pass the validators that desktops and software centres apply, and
# the software centres' catalogue takes our own icons instead of scaling one.
set -euo pipefail
build=$1 version=$3 id=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(
    echo bin/zolvenda
    echo "share/applications/$id.desktop"
    for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/doc/zolvenda/LICENSE
    echo share/doc/zolvenda/NEWS
    echo share/doc/zolvenda/how-to-play.md
    echo share/doc/zolvenda/how-to-play.ja.md
    echo share/man/man6/zolvenda.6
    echo share/man/ja/man6/zolvenda.6
    echo "share/metainfo/$id.metainfo.xml"
)
expected=$(LC_ALL=C sort <<<"$expected")
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$actual") || fail "installed files differ (- expected, + installed)"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
# AppStream 0.16 does not know <developer> yet (1.0 does, and Flathub asks for it): the one
# remark allowed, even among the pedantic ones.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli rejects $id.metainfo.xml"
remarks=$(grep -E '^ *[EWIP]: ' <<<"$report" | grep -v ': unknown-tag developer$' || true)
[ -z "$remarks" ] || fail "appstreamcli validate --pedantic remarks:"$'\n'"$report"
# The tree check also ties the metainfo to its desktop entry.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) names no installed icon"

# Wherever no Japanese translation applies, and wherever no Japanese font is installed, the
# desktop and the software centre show the untranslated names: they are Latin, the Japanese ones
# are the [ja] translations.
latin='^[ -~]+$'
for field in Name Comment GenericName; do
    [[ $(key "$field") =~ $latin ]] || fail "$field=$(key "$field") is not in Latin letters"
    [ -n "$(key "$field\[ja\]")" ] || fail "$field has no [ja] translation"
done
[ "$(key 'Name\[ja\]')" = 'ゾルヴェンダ ＤＸ' ] || fail "Name[ja]=$(key 'Name\[ja\]')"
metainfo_text() { grep -o "<$1>[^<]*</$1>" "$metainfo" | sed 's/<[^>]*>//g'; }
metainfo_ja() { grep -o "<$1 xml:lang=\"ja\">[^<]*</$1>" "$metainfo" | sed 's/<[^>]*>//g'; }
[ "$(metainfo_text name | head -n1)" = "$(key Name)" ] ||
    fail "the metainfo's name '$(metainfo_text name | head -n1)' is not the entry's Name=$(key Name)"
[ "$(metainfo_ja name)" = "$(key 'Name\[ja\]')" ] ||
    fail "the metainfo's Japanese name '$(metainfo_ja name)' is not the entry's Name[ja]"
# The software centre's page: the screenshots of this release's tag, never of a moving branch,
# the links a player looks for, and a banner colour for each colour scheme.
shots=$(grep -o '<image [^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ "$(wc -l <<<"$shots")" = 2 ] || fail "the metainfo shows $(wc -l <<<"$shots") screenshots, not 2"
while read -r shot; do
    [[ $shot == https://*/raw/v$version/docs/*.png ]] || fail "screenshot $shot is not the tag v$version's"
done <<<"$shots"
# A shopper sees the game played: a game in progress and a won one, pictures the source holds.
while read -r shot; do
    [ -f "$2/docs/${shot##*/}" ] || fail "the screenshot ${shot##*/} is not in docs/"
done <<<"$shots"
grep -q 'screenshot-won.png' <<<"$shots" || fail "the metainfo shows no won game"
# In English and in Japanese: the window's language said, the description and every caption
# translated, and the release notes about what a player gets, not about packaging.
python3 - "$metainfo" <<'METAINFO' || fail "the metainfo does not speak to both languages"
import sys
import xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
ok = True
def check(condition, what):
    global ok
    if not condition:
        print("FAIL:", what)
        ok = False
languages = [lang.text for lang in root.findall("languages/lang")]
check(languages == ["ja"], f"the window's languages are given as {languages}, not ja alone")
paragraphs = root.findall("description/p")
english = [p for p in paragraphs if LANG not in p.attrib]
japanese = [p for p in paragraphs if p.get(LANG) == "ja"]
check(english and len(japanese) == len(english),
      f"{len(english)} paragraphs of description, {len(japanese)} of them in Japanese")
for shot in root.findall("screenshots/screenshot"):
    check([c.get(LANG) for c in shot.findall("caption")] == [None, "ja"],
          "a screenshot's caption is not in English and in Japanese")
notes = " ".join(ET.tostring(d, encoding="unicode", method="text")
                 for d in root.findall("releases/release/description"))
for word in ("Debian", "package", "/usr", "icon"):
    check(word not in notes, f"the release notes speak of {word!r}: {notes.split()}")
sys.exit(0 if ok else 1)
METAINFO
for type in homepage bugtracker help contact vcs-browser; do
    grep -q "<url type=\"$type\">https://[^<]*</url>" "$metainfo" || fail "the metainfo has no $type URL"
done
for scheme in light dark; do
    grep -q -E "<color type=\"primary\" scheme_preference=\"$scheme\">#[0-9a-f]{6}</color>" "$metainfo" ||
        fail "the metainfo has no branding colour for the $scheme scheme"
done
# What a player types into the menu's or the software centre's search, in either language.
while IFS='|' read -r where word; do
    case $where in
    entry) list=";$(key Keywords);" ;;
    entry-ja) list=";$(key 'Keywords\[ja\]');" ;;
    metainfo) list=";$(metainfo_text keyword | tr '\n' ';');" ;;
    metainfo-ja) list=";$(metainfo_ja keyword | tr '\n' ';');" ;;
    esac
    [[ $list == *";$word;"* ]] || fail "a search for '$word' ($where keywords) finds nothing: $list"
done <<'WORDS'
entry|bulls and cows
entry|mastermind
entry|hit and blow
entry|number guessing
entry-ja|数当て
entry-ja|ヒットアンドブロー
metainfo|bulls and cows
metainfo|mastermind
metainfo|hit and blow
metainfo-ja|数当て
metainfo-ja|ヒットアンドブロー
WORDS

# The manual pages in English and Japanese: no warnings (groff cannot break Japanese lines
# between words it finds no spaces in, which lintian too leaves aside for Japanese pages), the
# controls by the names the window shows, each exit status and the keys.
for page in man6/zolvenda.6 ja/man6/zolvenda.6; do
    man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$prefix/share/man/$page" 2>&1 >/dev/null |
        { [ "$page" = man6/zolvenda.6 ] && cat || grep -v -E "warning \[.*\]: (cannot adjust|can't break) line" || true; })
    [ -z "$man_warnings" ] || fail "the manual page $page has warnings: $man_warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/$page" 2>/dev/null | col -bx)
    for shown in ファイル ゲームレベル ４桁 ７桁 終了 ヘルプ バージョン情報 スタート 戻る 'GO!!' \
        '降参！！' '閉じる(C)' ＨＩＴ blow '正解!!' '残念!!' --help --version; do
        grep -q -F -- "$shown" <<<"$text" || fail "the manual page $page does not name $shown"
    done
    for section in 'EXIT STATUS|終了ステータス' 'KEYS|キー' 'OPTIONS|オプション'; do
        grep -q -E "^($section)$" <<<"$text" || fail "the manual page $page has no section $section"
    done
    statuses=$(sed -n '/^\(EXIT STATUS\|終了ステータス\)$/,/^[^ ]/p' <<<"$text" | grep -o -E '^ {7}[0-9]+' | tr -d ' ' | tr '\n' ' ')
    [ "$statuses" = "0 1 2 " ] || fail "the manual page $page gives the exit statuses '$statuses', not 0 1 2"
done

# The player's guide says what the README's "How to play" says, in each language, word for word,
# and the licence is the project's.
source_dir=$2
readme_part() {
    sed -n "/^<!-- player's guide: $1 -->\$/,/^<!-- player's guide: $2 -->\$/p" "$source_dir/README.md" |
        sed '1d;$d' | grep -v -E '^(### .*)?$'
}
guide_text() { sed '1d;$d' "$1" | grep -v '^$'; }
for language in English:how-to-play.md Japanese:how-to-play.ja.md; do
    guide=$prefix/share/doc/zolvenda/${language#*:}
    [ "$language" = English:how-to-play.md ] && next=Japanese || next=end
    part=$(readme_part "${language%%:*}" "$next")
    [ "$(echo "$part" | wc -l)" -gt 10 ] || fail "README.md has no ${language%%:*} player's guide"
    diff -u <(echo "$part") <(guide_text "$guide") ||
        fail "${language#*:} differs from the README's section (- README, + guide)"
done
# The guide is for players: no file of the sources named, lines a terminal shows whole (100
# columns, a Japanese character taking two), and both languages tell of the same controls, keys
# and marks.
guides=("$prefix/share/doc/zolvenda/how-to-play.md" "$prefix/share/doc/zolvenda/how-to-play.ja.md")
python3 - "${guides[@]}" <<'GUIDE' || fail "the player's guide is not the same for players in both languages"
import re, sys, unicodedata
english, japanese = (open(path, encoding="utf-8").read() for path in sys.argv[1:])
ok = True
for name, text in (("how-to-play.md", english), ("how-to-play.ja.md", japanese)):
    for number, line in enumerate(text.splitlines(), 1):
        columns = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
        if columns > 100:
            print(f"FAIL: {name}:{number} is {columns} columns wide")
            ok = False
    for path in re.findall(r"\b(?:src|tests|cmake|resources|tools)/\S*|\S+\.(?:cpp|h|ui)\b", text):
        print(f"FAIL: {name} names the source file {path}")
        ok = False
# What the one guide names the other names too: English words, and their Japanese.
PAIRS = [("F10", "F10"), ("Alt", "Alt"), ("Tab", "Tab"), ("Shift+Tab", "Shift+Tab"),
         ("Enter", "Enter"), ("Space", "Space"), ("Escape", "Escape"), ("Down", "下矢印"),
         ("Left and Right", "左右の矢印"), ("ファイル", "ファイル"), ("ゲームレベル", "ゲームレベル"),
         ("スタート", "スタート"), ("GO!!", "GO!!"), ("戻る", "戻る"), ("降参！！", "降参！！"),
         ("正解!!", "正解!!"), ("残念!!", "残念!!"), ("終了", "終了"), ("Count : 1", "Count : 1"),
         ("default frame", "既定の枠"), ("dotted focus rectangle", "点線の枠"),
         ("check mark", "チェックの印"), ("screen readers", "スクリーンリーダー"),
         ("fifteen buttons", "15 個の"), ("history", "履歴")]
for word, japanese_word in PAIRS:
    if (word in english) != (japanese_word in japanese):
        print(f"FAIL: the English guide {'names' if word in english else 'does not name'} "
              f"{word!r}, the Japanese one {'names' if japanese_word in japanese else 'does not name'} "
              f"{japanese_word!r}")
        ok = False
sys.exit(0 if ok else 1)
GUIDE
cmp -s "$source_dir/LICENSE" "$prefix/share/doc/zolvenda/LICENSE" || fail "the installed LICENSE is not the project's"
cmp -s "$source_dir/NEWS" "$prefix/share/doc/zolvenda/NEWS" || fail "the installed NEWS is not the project's"
# NEWS tells of this version.
grep -q -E "^$(sed 's/\./\\./g' <<<"$version") \(" "$source_dir/NEWS" || fail "NEWS tells nothing of version $version"

# The catalogue a software centre reads: its icons must be ours, byte for byte in their pixels.
catalogue=$(mktemp -d)
trap 'rm -rf "$prefix" "$catalogue"' EXIT
composed=$(appstreamcli compose --no-net --origin=zolvenda --prefix=/ --result-root="$catalogue" \
    --print-report=full "$prefix" 2>&1) || fail "appstreamcli compose fails: $composed"
grep -E '^ +[EW]: ' <<<"$composed" && fail "appstreamcli compose reports problems: $composed"
for size in 48 64 128; do
    cached=$(find "$catalogue" -path "*/icons/*/${size}x$size/$id.png")
    if [ -z "$cached" ]; then
        fail "the catalogue has no ${size}px icon"
    else
        differing=$(compare -metric AE "$cached" "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" null: 2>&1) || true
        [ "$differing" = 0 ] || fail "the catalogue's ${size}px icon is not ours ($differing pixels differ)"
    fi
done

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | sed -n 1p | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the build's version $version"
exit $status
