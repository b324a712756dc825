#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged program is hardened as Debian hardens its own: every
# compile command of the build that made it carries each compile-time flag
# of dpkg-buildflags's hardening features, and hardening-check (devscripts)
# finds every feature it checks in the program, but where noted below.
#   check-hardening.sh PROGRAM BUILD_DIR
set -u
program=$1
build=$2
. "$(dirname "$0")/checking.sh"

# What the hardening features add to KIND: the flags with all of them on
# that are not there with all of them off.
hardening_flags() {
    on=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1")
    off=$(DEB_BUILD_MAINT_OPTIONS=hardening=-all dpkg-buildflags --get "$1")
    for flag in $on; do
        case " $off " in
            *" $flag "*) ;;
            *) echo "$flag" ;;
        esac
    done
}

# Flags that leave no trace in the binary (_FORTIFY_SOURCE in a program
# with nothing to fortify, the format warnings) show only here; the link
# flags show in the binary, and hardening-check reads them there.
commands=$build/compile_commands.json
[ -f "$commands" ] || stop "no $commands"
count=$(grep -c '"command":' "$commands")
[ "$count" -gt 0 ] || fail "no compile commands in $commands"
for flag in $(hardening_flags CPPFLAGS) $(hardening_flags CXXFLAGS); do
    with=$(grep '"command":' "$commands" | grep -cF -e " $flag ")
    [ "$with" -eq "$count" ] || fail "$flag in $with of the $count compile commands"
done

# hardening-check says "no" to three things that are sound here:
# - "Fortify Source functions: no, only unprotected functions found" when
#   the only fortifiable calls are memcpy, memmove and memset: they come
#   from libstdc++'s and Qt's inline code copying into heap buffers whose
#   size the compiler cannot know, so glibc has nothing to check them
#   against (the false alarm hardening-check's manual describes; lintian
#   leaves these three out of its list). _FORTIFY_SOURCE is checked in the
#   compile commands above.
# - "Control flow integrity: no" where the C library's start files carry no
#   CET marking (Debian's, in 12 and 13): the linker marks a program only
#   when every object in it is marked, so no program linked here can be,
#   Debian's own neither. Where dpkg-buildflags gives -fcf-protection (from
#   Debian 13 on), the compile commands above carry it; where the start
#   files are marked, the program has to be too.
# - "Branch Protection: no" (devscripts 2.25, Debian 13) for a program that
#   is not an AArch64 one: that is AArch64's BTI and PAC marking, which no
#   other machine's program has; x86's counterpart is the line above.
out=$(hardening-check --verbose "$program" 2>&1)
rc=$?
# It exits non-zero for any "no", sound ones too; that it ran to its verdict
# shows in its lines, one a feature.
printf '%s\n' "$out" | grep -q '^ Position Independent Executable: ' ||
    { fail "hardening-check gave no verdict on $program (exit $rc): $out"; exit 1; }
noes=$(printf '%s\n' "$out" | grep -E '^ [^:]+: no\b')
others=$(printf '%s\n' "$out" | sed -n 's/^[[:space:]]*unprotected: //p' | grep -vx -e memcpy -e memmove -e memset)
if [ -z "$others" ]; then
    noes=$(printf '%s\n' "$noes" | grep -v '^ Fortify Source functions: no, only unprotected functions found!$')
fi
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
start=$("${compiler:-c++}" -print-file-name=Scrt1.o)
if ! readelf -n "$start" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    noes=$(printf '%s\n' "$noes" | grep -v '^ Control flow integrity: no')
fi
if ! readelf -h "$program" | grep -Eq '^ *Machine: +AArch64$'; then
    noes=$(printf '%s\n' "$noes" | grep -v '^ Branch Protection: no')
fi
if [ -n "$noes" ]; then
    printf 'hardening-check (exit %s):\n%s\n' "$rc" "$out"
    fail "hardening-check: $noes"
fi
finish "$program is hardened"
