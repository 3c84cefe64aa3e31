#!/usr/bin/env bash
# Fails when a text in src/ is missing from a catalogue, is there untranslated, or when a catalogue
# holds a text the code no longer has: lupdate is run into a temporary copy of translations/ and
# the copies' unfinished and vanished entries are counted and named.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/scripts/translations" --check "$work"
status=0
for ts in "$work"/dsp-panel_*.ts; do
  python3 - "$ts" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
path = sys.argv[1]
bad = []
for context in ET.parse(path).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        kind = message.find('translation').get('type')
        if kind in ('unfinished', 'vanished', 'obsolete') or not (message.findtext('translation') or ''):
            bad.append(f'{kind or "empty"}: [{name}] {message.findtext("source")!r}')
if bad:
    print(f'{path.rsplit("/", 1)[-1]}: {len(bad)} entries to mend (run scripts/translations, then translate):')
    print('\n'.join(bad))
    sys.exit(1)
PY
done
exit $status
