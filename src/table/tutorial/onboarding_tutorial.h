// The illustrated pages that a newcomer is offered at the first table, before the cards are dealt.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

class OnboardingTutorial final : public Controller<OnboardingTutorial> {
public:
    // Adds the hidden tutorial on top of `parent`, but only to a table that offers one.
    static void AttachTo(Node& parent);

    // True when no tutorial is pending on this table.
    static bool IsTutorialCompleted() { return !Instance(); }

    // Ends a tutorial whose pages are not ready, so that missing pictures never hold up the match.
    static void ShowInvitationDialog();

private:
    struct Page {
        Sprite picture;
        std::string text;
    };

    void Awake() override;

    void OnClickStartGameAtInviteDialog();
    void OnClickStartTutorialAtInviteDialog();
    void OnClickLoadNextPage();
    void OnClickLoadPrevPage();
    void OnClickCloseTutorial();
    void OnClickStartGameAtTutorialPanel();

    void LoadPage(int index);
    bool IsOnLastPage() const;
    Task<> OpenPanel();
    Task<> Finish();

    Ref<Node> _obtInviteDialog = Find("inviteDialog");
    Ref<Node> _obtTutorialPanelDialog = Find("tutorialPanel");
    Image _imgContent = Find("pagePicture");
    Text _txtContent = Find("pageText");
    Button _btnBeforeStep = Find("previousPage");
    Button _btnNextStep = Find("nextPage");
    Button _btnStartGame = Find("startGame");
    Ref<Node> _closingGuard = Find("closingGuard");
    std::vector<Page> _onboardingTutorialData;
    int _currentPageIndex = 0;
};

}  // namespace korvel
