// The illustrated tutorials: pages from the server, kept in the preferences, and their pictures, kept in a folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/record.h"

namespace korvel {

// The preferences that hold the tutorials. The first two are followed by a language's code.
namespace TutorialKeys {
inline constexpr char kTextVersion[] = "TutorialXMLVersion_";
inline constexpr char kText[] = "TutorialXMLData_";
inline constexpr char kPagesVersion[] = "TutorialVersion";
inline constexpr char kPages[] = "TutorialsJsonData";
}  // namespace TutorialKeys

// The main menu's carousel, and the pages before the first game.
enum class TutorialType { main, onboarding };

struct TutorialData {
    int id = 0;
    int orderId = 0;
    TutorialType type = TutorialType::main;
    std::string enTitle, faTitle;
    std::string enText, faText;
    std::string defaultImageURL, faImageURL, enImageURL;
    std::string hash;  // The picture's version, which also names its file.

    bool isFailedToDownload = false;
    // By language, the file of the picture. It is read when a page is shown: all the pages' pictures would hold
    // megabytes from the login on.
    std::map<std::string, std::string> pictureFiles;

    const std::string& GetLocalizedTitle() const;
    const std::string& GetLocalizedText() const;
    const std::string& GetLocalizedImageURL() const;
    // The other language's picture serves until this one's is loaded.
    Sprite GetLocalizedSprite() const;
    bool isCached() const { return !pictureFiles.empty(); }

    void Fields(auto& field) {
        field.All("id, orderId, type, enTitle, faTitle, enText, faText", id, orderId, type, enTitle, faTitle, enText,
                  faText);
        field("imageURL", defaultImageURL);
        field.All("faImageURL, enImageURL, hash", faImageURL, enImageURL, hash);
    }
};

// Shared, as a picture may still be on its way to a page that a screen holds.
using TutorialPage = std::shared_ptr<TutorialData>;

struct TutorialDataList {
    std::vector<TutorialPage> tutorials;

    // In the server's order.
    std::vector<TutorialPage> GetTutorialsData(TutorialType type) const;
    bool SpritesIsLoaded(TutorialType type) const;
    // There is at least one page, and each has its picture.
    bool IsTutorialDataInitialised(TutorialType type) const;
};

namespace GameTutorialData {

// Null until a list is loaded. A newer list takes its place only at the next start.
const TutorialDataList* TutorialsData();

// Loads the stored list and the pictures already on disk, and tells whether there is a page. A list that cannot be read
// is thrown away with its version, so that the next login fetches it again.
bool Initialise();

// Gives the page its picture for the selected language, from the folder if that has it, or else marks it as failed.
Task<> DownloadAndCacheImage(TutorialPage page);

}  // namespace GameTutorialData
}  // namespace korvel
