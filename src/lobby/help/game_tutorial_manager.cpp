/*
 * Offers the tutorial carousel through one of two buttons and fills its pages when the dialog is
 * first made. The manager picks the button from the match count and a stored flag, then builds one
 * item per tutorial page and keeps the items sized to the viewport. Each item writes its own texts
 * and picture, and does so again when the language changes or the dialog opens or closes.
 */
#include "lobby/help/game_tutorial_manager.h"

#include <algorithm>
#include <utility>

#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/ui/scrolling.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

void GameTutorialItem::Awake() {
    Strings().Changed.Add(*this, [this] { Run(Fill()); });
}

void GameTutorialItem::Initialized(TutorialPage page) {
    tutorialData = std::move(page);
    Run(Fill());
}

// The page fills at the end of a frame, after the layout has given it its size.
Task<> GameTutorialItem::Fill() {
    co_await EndOfFrame();
    // A language change can come before Initialized has handed over a page; there is nothing to
    // write then.
    if (!tutorialData) co_return;
    title.SetText(tutorialData->GetLocalizedTitle());
    description.SetText(tutorialData->GetLocalizedText());
    // An empty sprite replaces the picture while the carousel is closed, so the item does not keep
    // it.
    iamge.SetSprite(_pictureShown ? tutorialData->GetLocalizedSprite() : Sprite());
    co_await EndOfFrame();
}

void GameTutorialItem::ShowPicture(bool shown) {
    // Refills only when the value changes, so repeated calls with the same state cost nothing.
    if (std::exchange(_pictureShown, shown) != shown) Run(Fill());
}

GameTutorialManager::GameTutorialManager(Ref<Node> dialog, Button plain, Button focused)
    : tutorialDialog(std::move(dialog)),
      btnGameTutorial(std::move(plain)),
      btnGameTutorial_focused(std::move(focused)) {}

void GameTutorialManager::Awake() {
    // Both start hidden, so the early return below leaves neither on the menu when there is no
    // tutorial data or no match played.
    btnGameTutorial->SetActive(false);
    btnGameTutorial_focused->SetActive(false);
    btnGameTutorial.OnClick(*this, &GameTutorialManager::OnClickShowTutorial);
    btnGameTutorial_focused.OnClick(*this, [this] {
        OnClickShowTutorial();
        // Stored, so that the next Awake picks the plain button even for a player with few
        // matches.
        Prefs().SetInt(kFocusedClicked, 1);
        btnGameTutorial_focused->SetActive(false);
        btnGameTutorial->SetActive(true);
    });
    tutorialDialog->WhenMade(*this, [this] { BuildDialog(); });

    const TutorialDataList* data = GameTutorialData::TutorialsData();
    const int matches = menu::Profile().matchCount;
    if (!data || !data->IsTutorialDataInitialised(TutorialType::main) || matches <= 0) return;
    const bool clicked = Prefs().GetInt(kFocusedClicked) != 0;
    // The two conditions are opposites, so exactly one button shows: after 2 matches the focused
    // one, or the plain one if it was clicked before; from 3 matches on the plain one.
    btnGameTutorial->SetActive(matches > 2 || clicked);
    btnGameTutorial_focused->SetActive(matches < 3 && !clicked);
}

// The dialog is made when it first opens.
void GameTutorialManager::BuildDialog() {
    tutorialViewport = tutorialDialog->Find("pager");
    scrollViewContent = tutorialDialog->Find("pager/pages/content");
    Button(tutorialDialog->Find("close")).OnClick(*this, &GameTutorialManager::OnClickCloseTutorial);
    tutorialViewport->On("pageWidthChanged").Add(*this, [this] { UpdateViewportSize(); });
    tutorialViewport->On("pageHeightChanged").Add(*this, [this] { UpdateViewportSize(); });

    const TutorialDataList* data = GameTutorialData::TutorialsData();
    if (!data || !data->IsTutorialDataInitialised(TutorialType::main) || menu::Profile().matchCount <= 0) return;
    auto pages = data->GetTutorialsData(TutorialType::main);
    // Pages with the same orderId keep the order they have in the data.
    std::ranges::stable_sort(pages, {}, [](const TutorialPage& page) { return page->orderId; });
    for (const TutorialPage& page : pages) {
        const Ref<Node> item = scrollViewContent.Add("lobby/help/TutorialPage.qml");
        item->SetActive(true);
        _items.push_back(item->Attach<GameTutorialItem>());
        _items.back()->Initialized(page);
        _pages.push_back(item);
    }
    tutorialDialog->On("visibleChanged").Add(*this, [this] { ShowPictures(); });
    // The signal reports only later changes, and the dialog may already be visible while it is
    // being made, so the current state is applied once by hand.
    ShowPictures();
    UpdateViewportSize();
    // Attached last, when the pages exist and have their size.
    tutorialViewport->Attach<ScrollViewPager>();
}

void GameTutorialManager::OnClickShowTutorial() {
    CustomSceneManager::OpenDialog(tutorialDialog);
    BaseSoundManager::PlaySimpleClickSound();
}

void GameTutorialManager::OnClickCloseTutorial() {
    // Back acts on whatever dialog is on top, so a tap that arrives when this one no longer is
    // must not close another.
    if (CustomSceneManager::GetLastDialogName() != tutorialDialog->Name()) return;
    CustomSceneManager::Back();
    BaseSoundManager::PlaySimpleClickSound();
}

void GameTutorialManager::ShowPictures() {
    for (const Ref<GameTutorialItem>& item : _items) {
        if (item) item->ShowPicture(tutorialDialog->IsActive());
    }
}

void GameTutorialManager::UpdateViewportSize() {
    const auto width = tutorialViewport->Get<float>("pageWidth");
    const auto height = tutorialViewport->Get<float>("pageHeight");
    for (const Ref<Node>& page : _pages) {
        // Empty references are skipped, here as in ShowPictures.
        if (!page) continue;
        page->Set("width", width);
        page->Set("height", height);
    }
}

}  // namespace korvel
