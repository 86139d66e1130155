// What the live table reports about the loaded match, and about a new player's first few.
#pragma once

namespace korvel::TableAnalytics {

void ReportTableOpened();
void ReportMatchStarted();
void ReportMatchEnded(bool won);

}  // namespace korvel::TableAnalytics
