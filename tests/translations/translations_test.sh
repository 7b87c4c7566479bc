#!/usr/bin/env bash
# The English translation is complete: lupdate, run over the sources into a
# copy of translations/turvel_en.ts, finds no text that is new, changed or
# untranslated and none left in the file that has gone from the sources;
# lrelease then reports nothing untranslated or unfinished. Every such text is
# named with its context. `cmake --build build --target update_translations`
# brings the file up to date for the translator.
#   translations_test.sh LUPDATE LRELEASE TS_FILE SOURCE_DIR LUPDATE_ARGUMENTS...
set -uo pipefail
lupdate=$1
lrelease=$2
ts=$3
source_dir=$4
shift 4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# The copy keeps the texts that vanished from the sources, marked so, where
# update_translations drops them: here they must show.
arguments=()
for argument in "$@"; do
  [ "$argument" = -no-obsolete ] || arguments+=("$argument")
done
copy=$scratch/$(basename "$ts")
cp "$ts" "$copy"
if ! (cd "$source_dir" && "$lupdate" "${arguments[@]}" -ts "$copy") >"$scratch/lupdate.log" 2>&1; then
  echo "FAIL lupdate did not run:"
  cat "$scratch/lupdate.log"
  exit 1
fi

# Every message whose translation is missing, unfinished or left over, one line each.
python3 - "$copy" >"$scratch/faults.txt" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

kinds = {"unfinished": "untranslated, new or changed", "vanished": "gone from the sources",
         "obsolete": "gone from the sources"}
for context in ElementTree.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        forms = [form.text for form in translation.iter("numerusform")] if translation is not None else []
        empty = not (translation is not None and (translation.text or any(forms)))
        if kind in kinds or empty:
            source = message.findtext("source").replace("\n", "\\n")
            print(f"{name}: \"{source[:100]}\": {kinds.get(kind, 'no translation')}")
PYTHON
if [ -s "$scratch/faults.txt" ]; then
  echo "FAIL $(wc -l <"$scratch/faults.txt") text(s) of $(basename "$ts") not translated as they stand in the sources:"
  sed 's/^/  /' "$scratch/faults.txt"
  failures=$((failures + 1))
else
  echo "ok   every text of the sources translated, none left over"
fi

# lrelease's own count of what it would leave in Russian.
"$lrelease" "$copy" -qm "$scratch/check.qm" >"$scratch/lrelease.log" 2>&1
released=$?
if [ "$released" -ne 0 ] || grep -Eq "[1-9][0-9]* unfinished|Ignored [1-9][0-9]* untranslated" "$scratch/lrelease.log"; then
  echo "FAIL lrelease:"
  sed 's/^/  /' "$scratch/lrelease.log"
  failures=$((failures + 1))
else
  echo "ok   lrelease: $(grep -o 'Generated.*' "$scratch/lrelease.log")"
fi
exit $((failures > 0))
