// The offline solitaire's scene: the cards and piles of a Klondike game on the board, and the pointer's moves on them.
#pragma once

#include <vector>

#include "engine/widgets.h"
#include "lobby/solitaire/klondike.h"

namespace korvel {

class SSGameScript final : public Controller<SSGameScript> {
public:
    enum class GameState { playing = 0, pausing = 1, gameover = 2, gamewon = 3 };

    // How long a release waits for a second one before it acts.
    static constexpr Seconds kClickDelay = 0.15s;

    void resetGame();
    void ocClickConformCloseGame();

    const solitaire::Klondike& Game() const { return _game; }
    solitaire::Klondike& Game() { return _game; }
    GameState State() const { return gameState; }
    // Where on the board, in layout units from its top left, a pile's next card lies.
    Vec2 PlaceOf(int pile) const;
    // Lays every card where its pile puts it.
    void LayOut();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPress();
    void OnDrag();
    void OnRelease();
    void Act(Vec2 point);
    void CheckWon();
    void Win();
    Task<> Fireworks();
    void Burst(Vec2 place, const std::string& sprite, Seconds life, int count);

    Vec2 BoardPoint() const;
    Vec2 CardPlace(int pile, int index) const;
    int CardAt(Vec2 point) const;
    int PileAt(Vec2 point) const;

    solitaire::Klondike _game;
    GameState gameState = GameState::playing;
    int deckSet = 1;
    bool isInited = false, isUpdateNeccessary = false;
    std::vector<Ref<Node>> _cards;
    std::vector<Ref<Node>> _frames;
    Vec2 _grab, _pointer;
    TaskHandle _pendingClick, _fireworks;

    Ref<Node> board = Find("board");
    DragArea grip = Find("grip");
    Ref<Node> closeDialog = Find("closeDialog"), wonPanel = Find("wonPanel");
};

}  // namespace korvel
