/*
 * Plays Klondike with the pointer: the rules and piles live in _game, and the nodes here picture
 * them. Start spawns the pile frames and a node for each card, then deals. A press moves cards
 * into the drag pile, a drag moves _pointer, and a release calls Act after a short wait to draw,
 * flip, drop or give back and then look for a win. Handlers change _game and set
 * isUpdateNeccessary; Update lays the cards out only while gameState is playing, so Win and
 * resetGame call LayOut themselves.
 */
#include "lobby/solitaire/ss_game_script.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/particles.h"
#include "engine/scenes.h"

namespace korvel {
namespace {

using solitaire::Klondike;
using solitaire::PileKind;
using solitaire::SSCard;

// In layout units. Seven columns fill the board's width.
constexpr float kMargin = 16, kGap = 12;
// The width left for cards is 1080 - 32 - 72 = 976, so a card is about 139.4 wide and 195.2 high,
// and the table piles begin at 24 + 195.2 + 40 = 259.2.
constexpr float kCardWidth = (1080 - 2 * kMargin - 6 * kGap) / 7;
constexpr float kCardHeight = kCardWidth * 1.4f;
constexpr float kTableTop = 24 + kCardHeight + 40;
// Of a card's height, how far the next one lies below it.
constexpr float kFanUp = 0.36f, kFanDown = 0.19f, kDragFanUp = 0.26f, kDragFanDown = 0.09f;
constexpr Seconds kStartDelay = 0.2s, kSparkleLife = 3s, kFireworkLife = 6s, kFireworkEvery = 4s;

// The pictures begin each suit with its ace, in the order spades, diamonds, hearts, clubs.
std::string FaceOf(const SSCard& card) {
    // Indexed by SSCard::Suit, so the starts stand in the order diamonds, hearts, spades, clubs.
    // The queen of hearts is 26 + 12 - 1 = 37.
    constexpr int kSuitStart[] = {13, 26, 0, 39};
    return fmt::format("cards/faces/card_list_{}",
                       kSuitStart[static_cast<int>(card.suit)] + static_cast<int>(card.rang) - 1);
}

// In the order of the suit piles, which Start counts from kFirstSuit. kSuitPiles below must keep
// the same order.
constexpr const char* kSuitNames[] = {"diamonds", "hearts", "spades", "clubs"};

std::string PileName(int pile) {
    constexpr const char* kSuitPiles[] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    if (pile == Klondike::kDeck) return "PileDraw";
    if (pile == Klondike::kWaste) return "PileWaste";
    if (pile < Klondike::kFirstSuit) return fmt::format("PileTable{}", pile - Klondike::kFirstTable + 1);
    return kSuitPiles[pile - Klondike::kFirstSuit];
}

float Column(int column) {
    return kMargin + static_cast<float>(column) * (kCardWidth + kGap);
}

}  // namespace

void SSGameScript::Awake() {
    grip.Pressed().Add(*this, [this] { OnPress(); });
    grip.Dragged().Add(*this, [this] { OnDrag(); });
    grip.Released().Add(*this, [this] { OnRelease(); });
    Button(Find("newGame")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        resetGame();
    });
    Button(Find("wonPanel/again")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        resetGame();
    });
    Button(Find("close")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenDialog(closeDialog);
    });
    Button(closeDialog->Find("confirm")).OnClick(*this, [this] { ocClickConformCloseGame(); });
    Button(closeDialog->Find("cancel")).OnClick(*this, [this] { CustomSceneManager::CloseDialog(closeDialog); });
    // Guarded so that a finished game is not won again, which would start a second run of
    // fireworks beside the first.
    node().On("quickWin").Add(*this, [this] {
        if (gameState == GameState::playing) Win();
    });
}

void SSGameScript::Start() {
    gameState = GameState::playing;
    RunAfter(kStartDelay, [this] {
        for (int pile = 0; pile < Klondike::kDrag; ++pile) {
            const Ref<Node> frame = board->Spawn("lobby/solitaire/SolitairePile.qml");
            const Vec2 place = PlaceOf(pile);
            frame->Set("x", place.x);
            frame->Set("y", place.y);
            frame->Set("width", kCardWidth);
            frame->Set("height", kCardHeight);
            const int suit = pile - Klondike::kFirstSuit;
            frame->Set("suit", suit >= 0 ? std::string(kSuitNames[suit]) : std::string());
            frame->Set("deck", pile == Klondike::kDeck);
            frame->SetName(PileName(pile));
            _frames.push_back(frame);
        }
        // Nodes are kept in cardList's order, since LayOut finds a card's node and its state by
        // one index, the number stored in the piles. Reordering either list alone would put wrong
        // faces on the cards.
        for (const SSCard& card : _game.cardList) {
            const Ref<Node> item = board->Spawn("lobby/solitaire/SolitaireCard.qml");
            item->SetName(fmt::format("{}_{}", static_cast<int>(card.suit), static_cast<int>(card.rang)));
            item->Set("width", kCardWidth);
            item->Set("height", kCardHeight);
            item->Set("face", FaceOf(card));
            item->Set("back", fmt::format("cards/pack{}/card_list_56", deckSet + 1));
            _cards.push_back(item);
        }
        _game.NewGame();
        // LayOut returns at once until this is set, so it comes before the first call.
        isInited = true;
        LayOut();
    });
}

void SSGameScript::Update() {
    if (gameState == GameState::playing && std::exchange(isUpdateNeccessary, false)) LayOut();
}

Vec2 SSGameScript::PlaceOf(int pile) const {
    if (pile == Klondike::kDeck) return {Column(0), 24};
    if (pile == Klondike::kWaste) return {Column(1), 24};
    if (pile >= Klondike::kFirstSuit && pile < Klondike::kDrag) return {Column(3 + pile - Klondike::kFirstSuit), 24};
    if (pile >= Klondike::kFirstTable && pile < Klondike::kFirstSuit)
        return {Column(pile - Klondike::kFirstTable), kTableTop};
    // The drag pile hangs from the pointer by the offset that OnPress stored, so a card does not
    // jump when it is taken.
    return _pointer - _grab;
}

// Adds up the steps of the cards beneath, because face-up cards show more of themselves than
// face-down ones. On a table pile with two face-down cards, index 2 lies at 259.2 + 2 * 0.19 *
// 195.2, about 333.4.
Vec2 SSGameScript::CardPlace(int pile, int index) const {
    Vec2 place = PlaceOf(pile);
    const PileKind kind = _game.piles[pile].kind;
    if (kind != PileKind::Table && kind != PileKind::Drag) return place;
    const auto& cards = _game.piles[pile].cards;
    for (int below = 0; below < index; ++below) {
        const bool up = _game.cardList[cards[below]].frontVisible;
        const float fan = kind == PileKind::Drag ? (up ? kDragFanUp : kDragFanDown) : (up ? kFanUp : kFanDown);
        place.y += fan * kCardHeight;
    }
    return place;
}

// Each card lies a little nearer than the one below it; what is picked up lies nearest of all.
void SSGameScript::LayOut() {
    if (!isInited) return;
    for (int pile = 0; pile < Klondike::kPiles; ++pile) {
        const auto& cards = _game.piles[pile].cards;
        for (int i = 0; i < std::ssize(cards); ++i) {
            const Ref<Node>& item = _cards[cards[i]];
            const Vec2 place = CardPlace(pile, i);
            item->Set("x", place.x);
            item->Set("y", place.y);
            item->Set("z", static_cast<float>((pile == Klondike::kDrag ? 100 : 1) + i));
            item->Set("faceUp", _game.cardList[cards[i]].frontVisible);
        }
    }
}

// Board-local coordinates start at the centre with y upwards; layout units count from the top left
// with y downwards. On a board 1080 wide, a local x of -540 becomes 0.
Vec2 SSGameScript::BoardPoint() const {
    const Vec2 local = board->ToLocal(grip.Pointer()) * kLayoutUnitsPerWorldUnit;
    const Vec2 size = board->Size() * kLayoutUnitsPerWorldUnit;
    return {local.x + size.x / 2, size.y / 2 - local.y};
}

// Searches from the top of a pile down, since fanned cards overlap and the uppermost one is meant.
// The drag pile is left out, as it lies under the pointer during a drag.
int SSGameScript::CardAt(Vec2 point) const {
    for (int pile = 0; pile < Klondike::kDrag; ++pile) {
        const auto& cards = _game.piles[pile].cards;
        for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
            const Vec2 place = CardPlace(pile, i);
            if (point.x >= place.x && point.x <= place.x + kCardWidth && point.y >= place.y &&
                point.y <= place.y + kCardHeight) {
                return cards[i];
            }
        }
    }
    return -1;
}

int SSGameScript::PileAt(Vec2 point) const {
    for (int pile = 0; pile < Klondike::kDrag; ++pile) {
        const Vec2 place = PlaceOf(pile);
        const int count = static_cast<int>(_game.piles[pile].cards.size());
        // An empty pile still offers one card's area to drop on; a fanned one reaches down to the
        // foot of its last card.
        const float bottom = (count > 0 ? CardPlace(pile, count - 1).y : place.y) + kCardHeight;
        if (point.x >= place.x && point.x <= place.x + kCardWidth && point.y >= place.y && point.y <= bottom)
            return pile;
    }
    return -1;
}

void SSGameScript::OnPress() {
    if (gameState != GameState::playing || !isInited) return;
    _pointer = BoardPoint();
    const int card = CardAt(_pointer);
    if (card < 0) return;
    const int pile = _game.PileOf(card);
    const auto& cards = _game.piles[pile].cards;
    // Measured before PickUp, which moves the card to the drag pile, where its place would depend
    // on the _grab that is still to be set.
    const Vec2 place = CardPlace(pile, static_cast<int>(std::ranges::find(cards, card) - cards.begin()));
    if (!_game.PickUp(card)) return;
    _grab = _pointer - place;
    isUpdateNeccessary = true;
}

void SSGameScript::OnDrag() {
    if (!_game.HasPicked()) return;
    _pointer = BoardPoint();
    isUpdateNeccessary = true;
}

// A second release within the wait makes no move, and gives back what its press picked up.
void SSGameScript::OnRelease() {
    _pointer = BoardPoint();
    if (_pendingClick.IsRunning()) {
        _pendingClick.Stop();
        _game.ReturnPicked();
        isUpdateNeccessary = true;
        return;
    }
    // The point is copied because _pointer may move on before the wait ends. Until then the cards
    // stay in the drag pile.
    _pendingClick = RunAfter(kClickDelay, [this, point = _pointer] { Act(point); });
}

void SSGameScript::Act(Vec2 point) {
    if (gameState != GameState::playing) return;
    const int pile = PileAt(point);
    // Drag stands for no pile here: it matches no branch, so what was picked up just goes back.
    const PileKind kind = pile >= 0 ? _game.piles[pile].kind : PileKind::Drag;
    if (kind == PileKind::Deck && !_game.HasPicked()) {
        _game.piles[Klondike::kDeck].cards.empty() ? _game.turnDeck() : _game.drawCard(_game.cardsToDraw);
    } else if (kind == PileKind::Table) {
        // With cards in hand, the top card here may be the one that the pick has just uncovered,
        // and it must stay face down in case they come back.
        if (!_game.HasPicked()) _game.FlipTop(pile);
        _game.DropOn(pile);
    } else if (kind == PileKind::Suit) {
        bool first = false;
        if (_game.DropOn(pile, &first) && first) {
            const Vec2 place = PlaceOf(pile);
            Burst({place.x + kCardWidth / 2, place.y + kCardHeight / 2}, "ornaments/sparkle", kSparkleLife, 24);
        }
    }
    // Whatever no branch has placed returns to its source pile before the win is judged.
    _game.ReturnPicked();
    isUpdateNeccessary = true;
    CheckWon();
}

void SSGameScript::CheckWon() {
    if (_game.IsWon()) Win();
}

// The state changes first, because Fireworks runs only while it is gamewon. LayOut is called here
// since Update stops drawing with the end of play and would leave the last move unseen.
void SSGameScript::Win() {
    gameState = GameState::gamewon;
    LayOut();
    wonPanel->SetActive(true);
    _fireworks = Run(Fireworks());
}

Task<> SSGameScript::Fireworks() {
    constexpr const char* kTextures[] = {"suits/clubs", "suits/diamonds", "suits/spades", "suits/hearts"};
    while (gameState == GameState::gamewon) {
        for (int i = 0; i < 4; ++i) {
            Burst({615 - 300 + 150 * static_cast<float>(i), 1000}, kTextures[i], kFireworkLife, 30);
        }
        co_await Wait(kFireworkEvery);
    }
}

void SSGameScript::Burst(Vec2 place, const std::string& sprite, Seconds life, int count) {
    const Ref<Node> spot = board->Spawn();
    spot->Set("x", place.x);
    spot->Set("y", place.y);
    spot->Set("z", 500.f);
    spot->Attach<ParticleSystem>(ParticleStyle{.sprites = {Sprite(sprite)},
                                               .count = count,
                                               .lifetime = {1, 2},
                                               .size = {0.25f, 0.5f},
                                               .speed = {1.5f, 4},
                                               .gravity = 1})
        ->Play();
    // The timer belongs to the spot, not to the fireworks task, so stopping that task leaves
    // bursts in the air to finish and remove themselves.
    spot->RunAfter(life, [spot] { spot->Destroy(); });
}

void SSGameScript::resetGame() {
    // A task still in its 4 s wait would find gamewon again after a quick second win and run
    // beside the new one.
    _fireworks.Stop();
    // A release from the old game must not act on the new deal.
    _pendingClick.Stop();
    gameState = GameState::playing;
    wonPanel->SetActive(false);
    _game.NewGame();
    LayOut();
}

void SSGameScript::ocClickConformCloseGame() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Flush();
    Scenes().Load(SceneNames::MainMenu);
}

}  // namespace korvel
