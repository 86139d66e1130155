#include "lobby/help/rules_help.h"

#include <algorithm>

#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/tutorials/game_tutorial_data.h"
#include "engine/application.h"
#include "platform/text.h"
#include "platform/xml.h"

namespace korvel {
namespace {

constexpr char kRoot[] = "TutorialDocs";
constexpr std::string_view kLineBreak = "#$%$#";
// Long enough for the sections to lay themselves out in the hidden dialog.
constexpr Seconds kLayoutTime = 0.25s;

std::string WithLineBreaks(std::string text) {
    for (auto at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, at + 1)) {
        text.replace(at, kLineBreak.size(), "\n");
    }
    return text;
}

}  // namespace

void TutorialPartItem::SetText(std::string_view title, std::string contnet) {
    const std::string trimmed = platform::Trim(title);
    // A section without a title shows its body alone rather than a lone colon.
    textTitle.SetText(trimmed.empty() ? std::string() : trimmed + ":");
    textTitle->SetActive(!trimmed.empty());
    textContent.SetText(std::move(contnet));
}

std::optional<HelpDocument> KorvelGameTutorialHandler::Read(std::string_view xml, TutorialType type) {
    const auto root = platform::ParseXml(xml);
    if (!root || root->name != kRoot) return std::nullopt;
    const bool scoring = type == TutorialType::ScoreTutorial;
    HelpDocument document{.dialogTitle =
                              root->Attribute(scoring ? "ScoreInfoPartsTitle" : "TutorialPartsTitle").value_or("")};
    // The server numbers them as text, and they sort so: 10 comes before 2.
    auto parts = root->Descendants(scoring ? "ScoreInfoPart" : "TutorialPart");
    std::ranges::stable_sort(parts, {}, [](const platform::XmlElement* part) { return part->Attribute("Index"); });
    for (const platform::XmlElement* part : parts) {
        document.sections.push_back({part->Attribute("Title").value_or(""), WithLineBreaks(part->text)});
    }
    return document;
}

KorvelGameTutorialHandler::KorvelGameTutorialHandler(TutorialType type, Button button)
    : tutorialType(type), showTutorialBtn(std::move(button)) {}

void KorvelGameTutorialHandler::Awake() {
    Strings().Changed.Add(*this, [this] {
        _building.Stop();
        if (std::exchange(_laysOut, false)) EndLayout();
        _building = Run(Build(Strings().Locale()));
    });
    _building = Run(Build(Strings().Locale()));
}

Task<> KorvelGameTutorialHandler::Build(std::string locale) {
    const std::string xml = Prefs().GetString(TutorialKeys::kText + locale);
    showTutorialBtn->SetActive(!xml.empty());
    if (xml.empty()) co_return;
    const auto document = Read(xml, tutorialType);
    if (!document) co_return;

    dialogTitle.SetText(document->dialogTitle);
    scrollContent.Clear();
    for (const HelpSection& section : document->sections) {
        const Ref<Node> item = scrollContent.Add("lobby/help/HelpSection.qml");
        item->Attach<TutorialPartItem>()->SetText(section.title, section.body);
        item->SetActive(true);
    }
    // Each build adds one more; they all do the same.
    showTutorialBtn.Clicked().Add(*this, [this] { scroll.SetProgress(0); });

    // An open dialog is laid out already, and must stay open.
    if (node().IsActive()) co_return;
    node().SetInteractable(false);
    node().SetAlpha(0);
    node().SetActive(true);
    _laysOut = true;
    co_await Wait(kLayoutTime);
    _laysOut = false;
    EndLayout();
}

void KorvelGameTutorialHandler::EndLayout() {
    node().SetAlpha(1);
    node().SetInteractable(true);
    // The player may have opened it meanwhile.
    if (!CustomSceneManager::IsTopDialog(&node())) node().SetActive(false);
}

}  // namespace korvel
