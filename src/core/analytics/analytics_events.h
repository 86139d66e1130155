// The vocabulary of the analytics. An event is reported under its name here, so the spelling must stay.
#pragma once

#include "platform/record.h"

namespace korvel {

// clang-format off
KORVEL_NAMED_ENUM(GlobalEvents,
    click_specific_game_btn, click_watch_table_tab, click_watch_specific_table_btn, Click_friends_list,
    Click_friends_list_with_live, click_watch_friend_table_btn, back_to_menu_btn, show_scores_btn,
    show_reward_ads_end_btn, OT_SkipTutorial, OT_StartTutorial, OT_TD_NextStepClick_XX, OT_TD_PreviousStepClick_XX,
    OT_FinishTutorial, OT_CloseTutorial, click_spectator_btn_mainmenu)

KORVEL_NAMED_ENUM(GamePlayEvents, clickGame, user_Win_Game, user_Lose_Game)

KORVEL_NAMED_ENUM(UserOnBoarding,
    first_Open_Loading, first_Open_MainMenu, select_Player_name, first_Online_Game, second_Online_Game,
    third_Online_Game, fourth_Online_Game, fifth_Online_Game, first_Offline_Game)

KORVEL_NAMED_ENUM(ShopUTM, top_menu_coin, top_menu_ticket, main_button, not_enough_coin, not_enough_ticket)

// A step's number is its bit in the mask that devices have stored: add new steps at the end only.
KORVEL_NAMED_ENUM(UserOnBoardingFunnelEvent,
    LoadingPage, ConnectionRequestSent, LoginRequestSent, SuccessfulLoginReached, LoginDataReceived,
    LoginDataDeserialized, RealtimeLoginComplete, LoadingPageComplete, ShowEnterPopUp, ClickEnterNewUser,
    ShowRulesPopUp, ClickAcceptRules, ClickRefuseRules,

    LoadMainMenuGame1, ClickOnlineGame1, LoadGameTableMenuGame1, MatchmakingGame1, LoadGameplayGame1, StartGame1,
    ClickHomeBTGame1, LoadMainMenuGame2, LoadNameAndAvatarPanel, SelectNamePanel, LoadInvitePanel,
    ClickInvitePanelNoBT, CloseInvitePanel, ClickInvitePanelCloseBT, ClickInvitePanelYesBT,

    ClickOnlineGame2, LoadGameTableMenuGame2, ClickBeginnerGame2, MatchmakingGame2, LoadGameplayGame2, FinishGame1,
    StartGame2, FinishGame2, ClickHomeBTGame2, LoadMainMenuGame3, ClickOnlineGame3, LoadGameTableMenuGame3,
    ClickBeginnerGame3, MatchmakingGame3, LoadGameplayGame3, StartGame3, FinishGame3, ClickHomeBTGame3,

    LoadRateUsPanel, ClickRateUsNoBT, CloseRateUsPanel, ClickRateUsYesBT, OT_ID_ShowDialog, OT_ID_StartGameClick,
    OT_ID_StartTutorialClick, OT_TD_CloseTutorial, OT_TD_ContinueStep, OT_TD_StartGameClick, LoadHomeAfterGame3)
// clang-format on

}  // namespace korvel
