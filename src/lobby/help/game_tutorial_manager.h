// The main menu's carousel of illustrated tutorials, and the two buttons that open it.
#pragma once

#include "core/tutorials/game_tutorial_data.h"
#include "engine/widgets.h"

namespace korvel {

// One page of the carousel. It follows the language for as long as it lives.
class GameTutorialItem final : public Component {
public:
    void Initialized(TutorialPage tutorialData);
    // The picture is read from the disk only while the carousel is open: the pages' pictures together take megabytes,
    // and the menu holds the closed carousel whenever it offers it.
    void ShowPicture(bool shown);

private:
    void Awake() override;
    Task<> Fill();

    TutorialPage tutorialData;
    bool _pictureShown = false;
    Text title = Find("title"), description = Find("description");
    Image iamge = Find("image");
};

// The plain button serves everyone who has played; until they use it once, newer players get its glowing twin.
class GameTutorialManager final : public Component {
public:
    static constexpr char kFocusedClicked[] = "hasFocusedTutorialBeenClicked";

    // The dialog and its buttons are the main menu's.
    GameTutorialManager(Ref<Node> dialog, Button plain, Button focused);

    void OnClickShowTutorial();
    void OnClickCloseTutorial();

private:
    void Awake() override;
    void BuildDialog();
    void UpdateViewportSize();
    void ShowPictures();

    Ref<Node> tutorialDialog;
    Button btnGameTutorial, btnGameTutorial_focused;
    Ref<Node> tutorialViewport;
    Layout scrollViewContent;
    std::vector<Ref<Node>> _pages;
    std::vector<Ref<GameTutorialItem>> _items;
};

}  // namespace korvel
