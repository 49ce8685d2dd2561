# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Every test of the suite carries a ctest label, so that `-L` and `-LE` (and the quick preset)
select every test by what it tests and none slips through unselected.
usage: labelled.py CTEST BUILD_DIR"""
import json
import subprocess
import sys

listing = subprocess.run([sys.argv[1], "--show-only=json-v1"], cwd=sys.argv[2], check=True,
                         capture_output=True, text=True).stdout
tests = json.loads(listing)["tests"]
unlabelled = [test["name"] for test in tests
              if not any(p["name"] == "LABELS" for p in test.get("properties", []))]
for name in unlabelled:
    print("FAIL: the test", name, "carries no label")
if unlabelled:
    sys.exit(1)
print(f"all {len(tests)} tests carry a label")
