// The reader of the local files, on a record of each shape.

#include "platform/files.h"

#include "core/data/catalogue.h"
#include "core/data/owned_items.h"
#include "core/data/player_profile.h"
#include "core/data/setting_records.h"
#include "core/data/shop_catalogue.h"
#include "platform/object_graph.h"
#include "target.h"

namespace korvel::fuzz {
namespace {

using namespace platform;

template <class Record>
void ReadAs(std::string_view input) {
    Record record{};
    try {
        record = FromObjectGraph<Record>(input);
    } catch (const ObjectGraphError&) {
        return;
    }
    const std::string written = ToObjectGraph(record);
    Require(ToObjectGraph(FromObjectGraph<Record>(written)) == written, "what was read can be saved and read again");
}

template <class... Records>
struct Shapes {
    static std::vector<std::string> Empty() { return {ToObjectGraph(Records{})...}; }
    static void Read(std::string_view input) { (ReadAs<Records>(input), ...); }
};

using Files =
    Shapes<AvatarData, CoinShopData, OtherStaticData, PlayerAvatars, PlayerEmojiPacks, PlayerProfile, std::string>;

}  // namespace

std::vector<std::string> Seeds() {
    auto seeds = Files::Empty();
    for (const auto& name : ListFiles("tests/data")) seeds.push_back(ReadFile(JoinPath("tests/data", name)));
    return seeds;
}

void Feed(std::string_view input) {
    Files::Read(input);
}

}  // namespace korvel::fuzz
