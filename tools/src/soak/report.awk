# Sums up the logs of a soak run: the faults by kind and phase, the leagues, and how the matches ended.
$2 == "fault" && $4 == "in" { faults[$3, $5]++ }
# The scenarios with company name the lane that a fault strikes.
$2 == "fault" && $4 == "on" { lanes[$3]++ }
$2 == "videos" { for (i = 4; i < NF; i += 3) videos[$(i + 1) ($(i + 1) == "free" || $(i + 1) == "end" ? " " $(i + 2) : "")] += $i }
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
    for (kind in lanes) printf "%6d %s faults in the scenarios with company\n", lanes[kind], kind
    for (placement in videos) printf "%6d videos watched to the end: %s\n", videos[placement], placement
    fflush()
    for (line in tally) printf "%6d%s\n", tally[line], line | "sort -k 2"
}
