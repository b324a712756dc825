# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tally every browser check keeps: each check is printed as it is made,
and the run ends with one verdict that tools/test-web's exit status follows."""

import sys

failures = 0


def check(description, passed):
    """Prints the check's outcome and counts a failure; gives back passed."""
    global failures
    if passed:
        print(f'ok: {description}')
    else:
        print(f'FAIL: {description}', file=sys.stderr)
        failures += 1
    return passed


def fatal(description):
    """A failure the rest of the run cannot go on from."""
    print(f'FAIL: {description}', file=sys.stderr)
    sys.exit(1)


def finish(name):
    """Ends the run with its verdict, exiting non-zero after any failure."""
    if failures:
        print(f'{name}: {failures} checks failed', file=sys.stderr)
        sys.exit(1)
    print(f'{name}: all checks passed')
