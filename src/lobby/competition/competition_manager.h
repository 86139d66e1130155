// The competition screen: one tournament's countdown, its standings with a reward per rank, and its rules picture.
#pragma once

#include <optional>
#include <string>

#include "core/data/competition_profile.h"
#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "net/reply_routes.h"

namespace korvel {

// The rules picture keeps the proportions in which it is drawn: the frame shrinks in width or in height to fit.
class KeepImageRatio final : public Component {
public:
    static constexpr float kRatio = 0.8957055f;

private:
    void Start() override;
};

// The time left, as the screen writes it: the largest three units of days, hours, minutes and seconds.
std::string CompetitionTimeText(std::int64_t seconds);

class CompetitionManager final : public Controller<CompetitionManager> {
public:
    // A reply of "getTopPlayers" for the tournament.
    void SetCompetitionDataFromServer(const DataObject& reply);
    void SetPlayerRank(int rank);

    bool HasRecord() const { return _record.has_value(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateTimeFlags();
    Task<> Countdown();
    Task<> CountTo(std::int64_t time);
    void LoadStandings();
    void ShowStandings(const DataObject& reply);
    Task<> LoadRulesImage();
    void ShowRulesImage(const Sprite& picture);
    void OneLoadDone();
    void InitializeCompetitionItem(const Ref<Node>& row, int index);
    void BtnTableRulesToggle();
    void BtnCloseDialog();
    std::int64_t Now() const;

    std::optional<CompetitionProfile> _record;
    DataArray players;
    bool isOtherOneReady = false;
    bool _table = true;
    TaskHandle _countdown, _rules;
    std::string _rulesFolder;

    VirtualList list = Find("list");
    Ref<Node> tableView = Find("tableView"), rulesView = Find("rulesView"), timePanel = Find("timePanel");
    Ref<Node> finishedPanel = Find("finishedPanel"), playerBar = Find("playerBar");
    Image rulesImage = Find("rulesImage");
    Text title = Find("competitionTitle"), timeTitle = Find("timeTitle"), remainingTime = Find("remainingTime");
    Button toggle = Find("toggle");
};

ReplyRoutes CompetitionReplyRoutes();

}  // namespace korvel
