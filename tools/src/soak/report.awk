# Sums up the logs of a soak run: the faults by kind and phase, the leagues, and how the matches ended.
$2 == "fault" { faults[$3, $5]++ }
$2 == "league" || $2 == "ended" { $1 = ""; tally[$0]++ }

END {
    kindCount = split("delay stall cut relogin repeat pause idle taps back leave", kinds)
    phaseCount = split("search seating deal bidding discards filing tricks scores end", phases)
    printf "%-8s", ""
    for (p = 1; p <= phaseCount; p++) printf "%9s", phases[p]
    for (k = 1; k <= kindCount; k++) {
        printf "\n%-8s", kinds[k]
        for (p = 1; p <= phaseCount; p++) printf "%9d", faults[kinds[k], phases[p]]
    }
    print "\n"
    fflush()
    for (line in tally) printf "%6d%s\n", tally[line], line | "sort -k 2"
}
