// The main menu's button that promotes our other game, shown at every second match count for a number of showings.
#pragma once

#include <optional>

#include "core/data/setting_records.h"
#include "engine/widgets.h"

namespace korvel::MainMenu {

// Whether the button shows at `matchCount`, given the count stored when it first showed.
bool IsPromotionDue(int matchCount, int startMatchCount, int countOfShowingPromotion);

class Korvel final : public Component {
public:
    Korvel(Ref<Node> button, Ref<Node> panel) : btnKorvel(std::move(button)), pnlKorvel(std::move(panel)) {}

    void OnKorvelBtnClick();
    void OnDownloadClick();

private:
    void Awake() override;
    void Start() override;

    Ref<Node> btnKorvel;
    Ref<Node> pnlKorvel;
    // None when the catalogue has no such file: the button then stays hidden.
    std::optional<KorvelData> korvelData;
};

}  // namespace korvel::MainMenu
