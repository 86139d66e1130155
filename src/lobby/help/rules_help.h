// The rules help and the scoring help: titled sections from the server's document in the selected language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets.h"

namespace korvel {

// One section. Its size follows the layout of the help's column.
class TutorialPartItem final : public Component {
public:
    void SetText(std::string_view title, std::string contnet);

private:
    Text textTitle = Find("sectionTitle"), textContent = Find("sectionText");
};

// The section that a document holds, in the order that the help shows them.
struct HelpSection {
    std::string title, body;
    bool operator==(const HelpSection&) const = default;
};

struct HelpDocument {
    std::string dialogTitle;
    std::vector<HelpSection> sections;
};

// Beside a help's dialog: builds its sections, and shows the button that opens it only while there is a document.
class KorvelGameTutorialHandler final : public Component {
public:
    enum class TutorialType { KorvelTutorial = 0, ScoreTutorial = 1 };

    // Nothing when the text does not parse or has no root "TutorialDocs".
    static std::optional<HelpDocument> Read(std::string_view xml, TutorialType type);

    KorvelGameTutorialHandler(TutorialType type, Button showTutorialBtn);

private:
    void Awake() override;
    Task<> Build(std::string locale);
    void EndLayout();

    TutorialType tutorialType;
    Button showTutorialBtn;
    Text dialogTitle = Find("title");
    ScrollView scroll = Find("sections");
    Layout scrollContent = scroll.Content();
    TaskHandle _building;
    bool _laysOut = false;
};

}  // namespace korvel
