/*
 * Keeps the stored tutorial pages in memory and their pictures on disk. Initialise parses the JSON
 * from the preferences, matches the pages with pictures already in the folder and then deletes
 * files that belong to no page; DownloadAndCacheImage fills in a picture that is missing. A
 * picture counts as current only when its companion file holds the page's hash. Pages are shared
 * pointers, so a picture found later shows in every list that holds the page.
 */
#include "core/tutorials/game_tutorial_data.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/images/sprite_file.h"
#include "core/localization/localize.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/download.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel {
namespace {

// Ends the name of the file that says which version the picture beside it is.
constexpr char kCompanion[] = ".hash";

// Empty until a stored list is parsed, which is not the same as a list without pages. Clearing or
// replacing it ends the pointer that TutorialsData gave out.
PerRun<std::optional<TutorialDataList>> loaded;

std::string tutorialFolderPath() {
    return platform::JoinPath(Platform().device.dataFolder, "Tutorial");
}

// Language and region are part of the name, so a switch of either looks for another file and
// leaves the old one in place.
std::string FileName(const TutorialData& page, std::string_view language, Region region) {
    return fmt::format("{}_{}_{}", page.hash, language, platform::EnumName(region));
}

// None when the server's hash would lead out of the folder.
std::optional<std::string> ImagePath(const TutorialData& page) {
    const std::string name = FileName(page, Strings().Locale(), Statics->UserRegion());
    if (!platform::IsPlainFileName(name)) return std::nullopt;
    return platform::JoinPath(tutorialFolderPath(), name);
}

void SetSprite(TutorialData& page, const std::string& language, const std::string& path) {
    page.pictureFiles[language] = path;
    page.isFailedToDownload = false;
}

// False for a file that is missing or holds no picture.
bool CacheSpriteObject(TutorialData& page, const std::string& path) {
    // The picture is decoded only as a test and then dropped; the page keeps just the path.
    if (!LoadSpriteFromDisk(path)) return false;
    SetSprite(page, Strings().Locale(), path);
    return true;
}

// Empty for a hash that is missing or cannot be read, so that the page is fetched again and the hash written anew.
std::string ReadHash(const std::string& companion) {
    try {
        return platform::FileExists(companion) ? platform::ReadFile(companion, platform::LocalFile::PictureHash) : "";
    } catch (const platform::FileError&) {
        return "";
    }
}

bool LoadCachedData(TutorialData& page) {
    const auto path = ImagePath(page);
    if (!path) return false;
    const std::string companion = *path + kCompanion;
    // The hash is compared first, so a picture without a matching companion is not even decoded.
    if (ReadHash(companion) != page.hash) return false;
    if (!CacheSpriteObject(page, *path)) return false;
    Log::Info("Image '{}' is up to date.", FileName(page, Strings().Locale(), Statics->UserRegion()));
    return true;
}

// Throws the reason of a failure.
Task<> FetchImage(TutorialPage page) {
    const auto path = ImagePath(*page);
    if (!path) throw std::runtime_error("The page's hash is no file name");
    if (LoadCachedData(*page)) co_return;

    // Taken before the download, as the language may change while it runs, and the picture must be
    // filed under the one it was asked for in.
    const std::string language = Strings().Locale();
    const platform::HttpResponse response = co_await Download({.url = page->GetLocalizedImageURL()});
    if (!response.Ok()) throw std::runtime_error(response.error);
    const Sprite sprite = Sprite::FromFile(response.body);
    if (!sprite) throw std::runtime_error("No picture");
    // The picture goes first and its hash last: if writing a new picture breaks off between them,
    // there is no companion, and LoadCachedData has the page fetched again.
    platform::WriteFile(*path, response.body);
    platform::WriteFile(*path + kCompanion, page->hash);
    SetSprite(*page, language, *path);
}

void CleanTutorialFolder(const TutorialDataList& list) {
    std::set<std::string> keep;
    for (const TutorialPage& page : list.tutorials) {
        for (const std::string_view language : {kPersian, kEnglish}) {
            for (const Region region : {Region::Native, Region::NonNative}) {
                const std::string name = FileName(*page, language, region);
                // Two languages, two regions and two files make 8 names for a page, so a switch of
                // language or region does not cost the pictures already fetched.
                keep.insert({name, name + kCompanion});
            }
        }
    }
    for (const std::string& name : platform::ListFiles(tutorialFolderPath())) {
        if (keep.contains(name)) continue;
        try {
            platform::RemoveFile(platform::JoinPath(tutorialFolderPath(), name));
            Log::Info("Deleted: {}", name);
        } catch (const platform::FileError& error) {
            Log::Error("Failed to delete {}: {}", name, error.what());
        }
    }
}

void LoadGameImageTutorial() {
    const std::string json = Prefs().GetString(TutorialKeys::kPages);
    // A loaded list with pages is kept, so a second Initialise does not lose the pictures noted on
    // them.
    if (json.empty() || (*loaded && !(*loaded)->tutorials.empty())) return;
    // Parsed in full before the list is replaced, so broken JSON throws while the old list is
    // untouched.
    auto pages = platform::FromJson<std::vector<TutorialData>>(json);
    TutorialDataList& list = loaded->emplace();
    for (TutorialData& page : pages) list.tutorials.push_back(std::make_shared<TutorialData>(std::move(page)));
}

void ClearData() {
    loaded->reset();
    Prefs().DeleteKey(TutorialKeys::kPages);
    Prefs().DeleteKey(TutorialKeys::kPagesVersion);
    Guarded("clearing the tutorials", [] { platform::RemoveFolder(tutorialFolderPath()); });
}

}  // namespace

const std::string& TutorialData::GetLocalizedTitle() const {
    return ByLocale(faTitle, enTitle);
}

const std::string& TutorialData::GetLocalizedText() const {
    return ByLocale(faText, enText);
}

const std::string& TutorialData::GetLocalizedImageURL() const {
    const std::string& own = ByLocale(faImageURL, enImageURL);
    return own.empty() ? defaultImageURL : own;
}

Sprite TutorialData::GetLocalizedSprite() const {
    if (pictureFiles.empty()) return {};
    const auto own = pictureFiles.find(Strings().Locale());
    return LoadSpriteFromDisk((own != pictureFiles.end() ? own : pictureFiles.begin())->second);
}

std::vector<TutorialPage> TutorialDataList::GetTutorialsData(TutorialType type) const {
    std::vector<TutorialPage> pages = tutorials;
    std::erase_if(pages, [type](const TutorialPage& page) { return page->type != type; });
    return pages;
}

bool TutorialDataList::SpritesIsLoaded(TutorialType type) const {
    // True when there are no pages of the type, which is why IsTutorialDataInitialised also asks
    // for at least one.
    return std::ranges::all_of(GetTutorialsData(type), &TutorialData::isCached);
}

bool TutorialDataList::IsTutorialDataInitialised(TutorialType type) const {
    return !GetTutorialsData(type).empty() && SpritesIsLoaded(type);
}

const TutorialDataList* GameTutorialData::TutorialsData() {
    return *loaded ? &**loaded : nullptr;
}

bool GameTutorialData::Initialise() {
    try {
        LoadGameImageTutorial();
        const TutorialDataList* list = TutorialsData();
        if (!list || list->tutorials.empty()) return false;
        // The result is not needed: a page without a picture stays in the list, so true from
        // Initialise means that there are pages, not that their pictures are here.
        for (const TutorialPage& page : list->tutorials) LoadCachedData(*page);
        CleanTutorialFolder(*list);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The stored tutorials are thrown away: {}", error.what());
        ClearData();
        return false;
    }
}

// A std::runtime_error ends here, and the caller learns of it from isFailedToDownload, which a
// later success clears in SetSprite. Passing the pointer by value keeps the page alive while the
// download is pending.
Task<> GameTutorialData::DownloadAndCacheImage(TutorialPage page) {
    try {
        co_await FetchImage(page);
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to download image `{}`: {}", page->GetLocalizedImageURL(), error.what());
        page->isFailedToDownload = true;
    }
}

}  // namespace korvel
