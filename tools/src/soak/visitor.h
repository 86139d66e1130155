// A player who wants one match. From wherever the client is, they answer its dialogs, find a table and play.
#pragma once

#include "support/table_player.h"

namespace korvel::soak {

class Visitor {
public:
    struct Wishes {
        int league = 0;
        bool paysTicket = false;
        TablePlayer::Habits habits;
    };

    Visitor(Driver& driver, Wishes wishes);

    // Each makes one move, or none.
    void Play();
    bool AnswerConnectionDialog();
    // Closes what lies over the table, mostly after a stray tap.
    bool Uncover();

    // From the tap that asks for a table until the scene changes.
    bool IsSearching() const { return static_cast<bool>(_searchScene); }

private:
    void LeaveMenu();
    void ChooseLeague();

    Driver& _driver;
    Wishes _wishes;
    TablePlayer _player{_driver};
    Ref<Node> _searchScene;
    int _looks = 0;
};

}  // namespace korvel::soak
