// The measurements. Each function prints its figures; its definition says what they cover.
#pragma once

#include <string>

namespace korvel::bench {

// The groups that tools/bench asks for.
void MeasureStart();
void MeasureStartInWindow();
void MeasureIdle();
void MeasurePlay();
void MeasureMatches();
void MeasureLists();
void MeasureSocial();

// What a client does in a process of its own, which a Host has started for `folder`.
void Enrol(const std::string& folder);
void StartUp(const std::string& folder);
void Idle(const std::string& folder);
void IdleQuiet(const std::string& folder);
void IdleWithChat(const std::string& folder);
void Play(const std::string& folder);
void PlayAtFriendTable(const std::string& folder);

// Above the least level of the public chat.
inline constexpr int kChattingLevel = 5;

}  // namespace korvel::bench
