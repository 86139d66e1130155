// Serves the pictures of the card packs by name. A pack is read once in a run, over a few frames, and one that cannot
// be read is served from pack 1.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/per_run.h"
#include "engine/sprite.h"

namespace korvel {

class CardPackAssetLoader : public Object {
public:
    // Reads the atlas at an address such as "pack3"; an empty one is a failure.
    using Catalogue = TaskFunction<Atlas(std::string address)>;
    using SpriteCallback = std::function<void(const Sprite&)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static inline PerRun<CardPackAssetLoader> instance;

    explicit CardPackAssetLoader(Catalogue catalogue = LoadShippedPack) : _catalogue(std::move(catalogue)) {}

    // Packs count from 1. A loaded one answers at once; one that failed before is tried again.
    void GetSprite(int packNumber, std::string spriteKey, SpriteCallback onComplete, ErrorCallback onError);

private:
    struct PendingSpriteRequest {
        std::string SpriteName;
        SpriteCallback OnSuccess;
        ErrorCallback OnError;
    };

    struct PackCache {
        std::map<std::string, Sprite> SpriteByKey;  // Empty until the atlas is loaded.
        std::vector<PendingSpriteRequest> PendingRequests;
    };

    static Task<Atlas> LoadShippedPack(std::string address);
    Task<> LoadPack(int packNumber);

    Catalogue _catalogue;
    std::map<int, PackCache> _packs;
};

}  // namespace korvel
