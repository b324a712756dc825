# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The released versions of NEWS as a package changelog: in Debian's format
# (format=debian; the changelog.gz of a native package, which lintian reads
# as such) or as the body of an rpm's %changelog (format=rpm), written to
# the file out.
#   awk -v format=debian|rpm -v package=NAME -v maintainer=WHO -v out=FILE \
#       -f changelog.awk NEWS
# In NEWS a version is a heading "1.0.0 (2026-12-22)" underlined with
# dashes, and its items start with "* ", their further lines indented by two
# spaces. Other headings (what is not yet released) and the text between
# them are not part of a package's changelog.

# The day of the week of a date, 0 for Sunday (Sakamoto's method).
function weekday(y, m, d,    offset) {
    split("0 3 2 5 0 3 5 1 4 6 2 4", offset, " ")
    if (m < 3)
        y--
    return (y + int(y / 4) - int(y / 100) + int(y / 400) + offset[m] + d) % 7
}

function flush(    y, m, d, day, month, i) {
    if (version == "")
        return
    if (items == 0) {
        print "changelog.awk: version " version " lists nothing" > "/dev/stderr"
        failed = 1
    }
    split(date, ymd, "-")
    y = ymd[1] + 0; m = ymd[2] + 0; d = ymd[3] + 0
    day = days[weekday(y, m, d) + 1]
    month = months[m]
    if (format == "debian") {
        if (entries++)
            print "" > out
        print package " (" version ") unstable; urgency=medium" > out
        print "" > out
        for (i = 1; i <= lines; i++)
            print (starts[i] ? "  * " : "    ") line[i] > out
        print "" > out
        # No time of day is recorded, so the day's start stands for it.
        printf " -- %s  %s, %02d %s %d 00:00:00 +0000\n", maintainer, day, d, month, y > out
    } else {
        if (entries++)
            print "" > out
        printf "* %s %s %02d %d %s - %s\n", day, month, d, y, maintainer, version > out
        for (i = 1; i <= lines; i++)
            print (starts[i] ? "- " : "  ") line[i] > out
    }
    version = ""
}

BEGIN {
    split("Sun Mon Tue Wed Thu Fri Sat", days, " ")
    split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", months, " ")
    if (format != "debian" && format != "rpm" || package == "" || maintainer == "" || out == "") {
        print "changelog.awk: needs format (debian or rpm), package, maintainer and out" > "/dev/stderr"
        failed = 1
        exit
    }
}

# A heading is the line above a line of dashes; it ends the section before.
/^-+$/ && previous != "" {
    flush()
    in_version = 0
    if (match(previous, /^[0-9][0-9.]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/)) {
        version = previous
        sub(/ .*/, "", version)
        date = previous
        sub(/.*\(/, "", date)
        sub(/\)/, "", date)
        in_version = 1
        lines = 0
        items = 0
    }
    previous = ""
    next
}

# An item's lines, without the mark or the indent; starts marks its first.
in_version && /^\* / {
    line[++lines] = substr($0, 3)
    starts[lines] = 1
    items++
}

in_version && /^  [^ ]/ && lines > 0 {
    line[++lines] = substr($0, 3)
    starts[lines] = 0
}

{ previous = $0 }

END {
    if (!failed) {
        flush()
        if (entries == 0) {
            print "changelog.awk: no released version in the news" > "/dev/stderr"
            failed = 1
        }
    }
    exit failed
}
