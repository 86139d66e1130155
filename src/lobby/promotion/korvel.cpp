/*
 * Decides at Start whether a promotion button appears in the main menu, and opens its panel and
 * download link on clicks. Awake loads the data and hides the button, so Start only has to show
 * it. The first showing stores the current match count, and later starts measure from that number.
 */
#include "lobby/promotion/korvel.h"

#include "core/data/static_data_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel::MainMenu {
namespace {

constexpr char kKorvelStartMatchCount[] = "korvelStartMatchCount";

}  // namespace

// Every second match from the first showing. Another account on the device may stand below the stored count; an
// even difference then shows too, as its half is negative.
bool IsPromotionDue(int matchCount, int startMatchCount, int countOfShowingPromotion) {
    // Subtracted in 64 bits, as the difference of two ints may overflow. With a start of 10 and
    // three showings, 10, 12 and 14 show (halves 0, 1, 2), 11 is odd, and 16 gives 3 and is
    // refused.
    const long long d = static_cast<long long>(matchCount) - startMatchCount;
    return d % 2 == 0 && d / 2 < countOfShowingPromotion;
}

void Korvel::Awake() {
    korvelData = StaticDataManager::LoadFromBinaryFile<KorvelData>(StaticDataFileName::Korvel);
    btnKorvel->SetActive(false);
    Button(btnKorvel).OnClick(*this, &Korvel::OnKorvelBtnClick);
    pnlKorvel->WhenMade(*this, [this] {
        Button(pnlKorvel->Find("download")).OnClick(*this, &Korvel::OnDownloadClick);
        menu::BindClose(pnlKorvel);
    });
}

void Korvel::Start() {
    const PlayerProfile& profile = menu::Profile();
    // Each of these cases leaves the button hidden and stores nothing, so counting begins with the
    // first start that passes them all.
    if (!korvelData || korvelData->isCrossPromotionActive != 1 ||
        profile.level < korvelData->levelToShowCrossPromotion) {
        return;
    }
    if (!Prefs().HasKey(kKorvelStartMatchCount)) {
        Prefs().SetInt(kKorvelStartMatchCount, profile.matchCount);
        return btnKorvel->SetActive(true);
    }
    btnKorvel->SetActive(IsPromotionDue(profile.matchCount, Prefs().GetInt(kKorvelStartMatchCount),
                                        korvelData->countOfShowingPromotion));
}

void Korvel::OnKorvelBtnClick() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenDialog(pnlKorvel);
}

void Korvel::OnDownloadClick() {
    BaseSoundManager::PlaySimpleClickSound();
    if (korvelData) ToastHelper::OpenLinkOrSay(korvelData->crossPromotionUrl);
}

}  // namespace korvel::MainMenu
