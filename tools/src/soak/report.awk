# Sums up the logs of a soak run: the faults by kind and phase, the leagues, and how the matches ended; for the
# scenarios with company, the faults by kind and lane, the videos watched and the chat's ways.
$2 == "fault" && $4 == "in" { faults[$3, $5]++ }
# The scenarios with company name the lane that a fault strikes.
$2 == "fault" && $4 == "on" {
    lane = $5
    for (i = 6; $i != "at"; i++) lane = lane " " $i
    lanes[$3 " on " lane]++
}
$2 == "videos" { for (i = 4; i < NF; i += 2) videos[$i] += $(i + 1) }
$2 == "chat" && $3 == "over" { $1 = ""; tally[$0]++ }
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
    for (fault in lanes) printf "%6d %s\n", lanes[fault], fault | "sort -k 2"
    close("sort -k 2")
    for (placement in videos) printf "%6d videos watched to the end: %s\n", videos[placement], placement
    fflush()
    for (line in tally) printf "%6d%s\n", tally[line], line | "sort -k 2"
}
