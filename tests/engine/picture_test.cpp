#include <gmock/gmock.h>

#include "engine/particles.h"
#include "engine/quick/artwork.h"
#include "engine/quick/items.h"
#include "engine/quick/stage.h"
#include "engine/widgets.h"
#include "platform/bitmap.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

Sprite WhiteBitmap(int width = 4, int height = 4) {
    return Sprite::FromFile(platform::EncodePng({width, height, std::vector<std::uint8_t>(4 * width * height, 255)}));
}

Sprite RedBitmap() {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    return Sprite::FromFile(platform::EncodePng({4, 4, std::move(rgba)}));
}

// Every pixel differs from its neighbours, so that a reduction of it shows in each.
Sprite Photograph(int side) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                                     static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(128 + x % 128)});
        }
    }
    return Sprite::FromFile(platform::EncodePng({side, side, std::move(rgba)}));
}

class PictureTest : public testing::Test, public BareEngine {
protected:
    QRgb PixelAt(Vec2 world) {
        const QImage& frame = Stage::Get().Draw();
        return frame.pixel(frame.rect().center() + (QPointF(world.x, -world.y) * frame.width() / 10.8).toPoint());
    }

    // Draws a frame, and counts what had to be painted for it.
    std::size_t Painted() {
        const std::size_t before = RasterCount();
        Stage::Get().Draw();
        return RasterCount() - before;
    }

    Ref<Node> canvas = Root()->Spawn(TestQml("engine/data/Canvas.qml"));
    Image picture = canvas->Find("picture");
};

TEST_F(PictureTest, IsPaintedOnlyWhenSeenAndOnceForAllItsTwins) {
    const Sprite sprite = WhiteBitmap();
    Image(canvas->Find("twin")).SetSprite(sprite);
    Image(canvas->Find("offStage")).SetSprite(sprite);
    EXPECT_EQ(Painted(), 0u);

    canvas->Find("twin")->SetActive(true);
    EXPECT_EQ(Painted(), 1u);
    picture.SetSprite(sprite);
    EXPECT_EQ(Painted(), 0u);
}

// A dialog put away, or a panel that waits hidden in the layer kept across scenes, held its painted look for good.
TEST_F(PictureTest, AHiddenPictureLetsGoOfItsPaintedLook) {
    picture.SetSprite(WhiteBitmap());
    EXPECT_EQ(Painted(), 1u);
    for (const Ref<Node>& hidden : {canvas->Find("picture"), canvas}) {
        hidden->SetActive(false);
        Painted();
        hidden->SetActive(true);
        EXPECT_EQ(Painted(), 0u) << "the cache holds it while the scene lasts";

        hidden->SetActive(false);
        Painted();
        DropSpareRasters();  // as a change of scene does
        hidden->SetActive(true);
        EXPECT_EQ(Painted(), 1u) << "it was held while hidden";
    }
}

// A bitmap is decoded on another thread once a picture is given it; its first paint takes those pixels, and any other
// paint of it, at another size or after the scene's end has let them go, decodes it again, to the same pixels.
TEST_F(PictureTest, ABitmapIsPaintedAlikeWhetherDecodedAheadOrOnTheSpot) {
    const Sprite red = RedBitmap();
    const Ref<Node> twin = canvas->Find("twin");
    twin->Set("width", 200);
    picture.SetSprite(red);
    Image(twin).SetSprite(red);
    twin->SetActive(true);
    EXPECT_EQ(Painted(), 2u);
    EXPECT_EQ(PixelAt({0, 0}), 0xFFFF0000);
    EXPECT_EQ(PixelAt({-4.4f, 7.6f}), 0xFFFF0000);

    DropSpareRasters();
    picture->Set("width", 300);
    EXPECT_EQ(Painted(), 1u);
    EXPECT_EQ(PixelAt({0, 0}), 0xFFFF0000);
}

// A photograph that is shown much reduced waits, decoded ahead, at the size at which it is expected on screen, rather
// than whole; its pixels are those of one reduced on the spot. Shown at another size after all, it is decoded again.
TEST_F(PictureTest, APhotographIsHeldReducedUntilItsFirstPaint) {
    const Sprite photo = Photograph(900);
    const auto reset = [&](int width) {
        picture.SetSprite({});
        Painted();
        DropSpareRasters();
        picture->Set("width", width);
    };
    for (const int shownWidth : {400, 300}) {
        SCOPED_TRACE(shownWidth);
        // Given the photograph while it has no size, the picture cannot tell its pixels, and reduces them as it paints.
        reset(0);
        picture.SetSprite(photo);
        picture->Set("width", shownWidth);
        const QImage expected = Stage::Get().Draw();

        reset(400);
        picture.SetSprite(photo);
        EXPECT_LT(quick::PreparedArtworkBytes(), 900u * 900 / 4) << "held at the size shown, a fraction of its own";
        picture->Set("width", shownWidth);
        EXPECT_EQ(Stage::Get().Draw(), expected);
        EXPECT_EQ(quick::PreparedArtworkBytes(), 0u);
    }
}

TEST_F(PictureTest, MotionPaintsAgainOnlyWhenAZoomWouldBlur) {
    picture.SetSprite(WhiteBitmap());
    Painted();
    const auto paintedDuring = [&](Tween tween) {
        std::size_t count = 0;
        for (; tween.IsActive(); Step()) count += Painted();
        return count;
    };
    picture->RotateTo(70, 0.4s);
    picture->FadeTo(0.5f, 0.4s);
    picture.FillTo(0.3f, 0.4s);
    EXPECT_EQ(paintedDuring(picture->MoveTo({2, 3}, 0.4s)), 0u);
    EXPECT_EQ(paintedDuring(picture->ScaleTo(2, 0.6s)), 2u);
}

TEST_F(PictureTest, FillsFitsAndTints) {
    picture.SetSprite(WhiteBitmap());
    picture.SetFill(0.3f);
    EXPECT_EQ(PixelAt({-1.5f, 0}), kWhite);
    EXPECT_EQ(PixelAt({0, 0}), kBlack);

    picture->Set("fillMethod", 1);
    EXPECT_EQ(PixelAt({1, 1}), kWhite);
    EXPECT_EQ(PixelAt({-1, 1}), kBlack);
    EXPECT_EQ(PixelAt({1, -1}), kBlack);

    picture.SetFill(1);
    picture.SetSprite(WhiteBitmap(8, 2));
    picture.SetTint(Color::Rgb(0xFF8000));
    EXPECT_EQ(PixelAt({0, 0}), 0xFFFF8000);
    EXPECT_EQ(PixelAt({0, 1}), kBlack);

    picture->SetLocalPosition({0, 4});
    EXPECT_EQ(PixelAt({0, 0}), kBlack) << "it left a trail";
}

TEST_F(PictureTest, ATurnIsPaintedIntoThePictureAndFitsTheItem) {
    picture.SetSprite(WhiteBitmap(8, 2));
    picture->Set("turn", 90.0f);
    EXPECT_EQ(PixelAt({0, 1.5f}), kWhite);
    EXPECT_EQ(PixelAt({1.5f, 0}), kBlack);

    // Clockwise, as a rotation, and as large as the item's square allows.
    picture->Set("turn", 45.0f);
    EXPECT_EQ(PixelAt({1.2f, -1.2f}), kWhite);
    EXPECT_EQ(PixelAt({-1.2f, 1.2f}), kWhite);
    EXPECT_EQ(PixelAt({1.2f, 1.2f}), kBlack);
    EXPECT_EQ(PixelAt({1.7f, -1.7f}), kBlack);
    EXPECT_EQ(Painted(), 0u) << "turned again at every frame";
}

MATCHER_P(NearlyRgb, rgb, "") {
    return std::abs(qRed(arg) - qRed(rgb)) <= 1 && std::abs(qGreen(arg) - qGreen(rgb)) <= 1 &&
           std::abs(qBlue(arg) - qBlue(rgb)) <= 1;
}

class CompositeTest : public PictureTest {
protected:
    CompositeTest() {
        Image(composed->Find("under")).SetSprite(WhiteBitmap());
        Image(over).SetSprite(RedBitmap());
    }

    Ref<Node> composed = Root()->Spawn(TestQml("engine/data/Composed.qml"));
    Ref<Node> over = composed->Find("over");
};

TEST_F(CompositeTest, PaintsItsLayersIntoOnePictureAsTheyWouldLookAlone) {
    EXPECT_EQ(Painted(), 1u) << "a layer was painted apart";
    EXPECT_THAT(PixelAt({0, 0}), NearlyRgb(qRgb(255, 128, 128))) << "half the red over the white";
    EXPECT_EQ(PixelAt({1.5f, 0}), kWhite);
    EXPECT_EQ(PixelAt({2.5f, 0}), kBlack);
}

// Each change of a layer paints the composite again; none leaves the old pixels behind.
TEST_F(CompositeTest, FollowsEveryChangeOfItsLayers) {
    Painted();
    over->SetAlpha(1);
    EXPECT_EQ(PixelAt({0, 0}), 0xFFFF0000);
    Image(over).SetTint(Color::Rgb(0x000000));
    EXPECT_EQ(PixelAt({0, 0}), kBlack);
    over->SetActive(false);
    EXPECT_EQ(PixelAt({0, 0}), kWhite);
}

// The items between a layer and the composite draw nothing, so the composite is the only one that can show a change
// of theirs: each must paint it again, once, and nothing else may be waiting to be painted when it comes.
TEST_F(CompositeTest, FollowsEveryChangeOfWhatHoldsALayer) {
    constexpr QRgb kHalfRed = qRgb(255, 128, 128);
    struct Case {
        const char* holder;
        std::function<void(Node&)> change;
        QRgb atCentre, atRight;  // where the layer was, and one unit to its right, where it only reaches if moved
    };
    const Case cases[] = {
        {"holder", [](Node& node) { node.SetLocalPosition(node.LocalPosition() + Vec2{1, 0}); }, kWhite, kHalfRed},
        {"innerHolder", [](Node& node) { node.SetLocalPosition(node.LocalPosition() + Vec2{1, 0}); }, kWhite, kHalfRed},
        {"holder", [](Node& node) { node.SetAlpha(0); }, kWhite, kWhite},
        {"innerHolder", [](Node& node) { node.SetAlpha(0); }, kWhite, kWhite},
        {"holder", [](Node& node) { node.SetActive(false); }, kWhite, kWhite},
        {"innerHolder", [](Node& node) { node.SetActive(false); }, kWhite, kWhite},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.holder);
        composed->DestroyNow();
        composed = Root()->Spawn(TestQml("engine/data/Composed.qml"));
        const Ref<Node> fresh = composed;
        Image(fresh->Find("under")).SetSprite(WhiteBitmap());
        Image(fresh->Find("over")).SetSprite(RedBitmap());
        ASSERT_THAT(PixelAt({0, 0}), NearlyRgb(kHalfRed));
        ASSERT_EQ(Painted(), 0u) << "something else was still to be painted";

        test.change(*fresh->Find(test.holder));
        EXPECT_EQ(Painted(), 1u) << "the change did not paint the composite again";
        EXPECT_THAT(PixelAt({-0.5f, 0}), NearlyRgb(test.atCentre)) << "it left a trail";
        EXPECT_THAT(PixelAt({1.5f, 0}), NearlyRgb(test.atRight));
    }
}

// On a wall that covers it the composite is opaque and drawn alone; where the wall leaves anything uncovered, what lies
// under the composite must still show there, never the black of an opaque picture's unpainted pixels.
TEST_F(PictureTest, ACompositeOnAWallShowsWhatLiesUnderItWhereverTheWallLeavesIt) {
    const Ref<Node> composed = Root()->Spawn(TestQml("engine/data/ComposedOnWall.qml"));
    const Ref<Node> wall = composed->Find("wall");
    Image(composed->Find("over")).SetSprite(RedBitmap());
    struct Case {
        const char* wall;
        float x, width, alpha;
        QRgb leftEdge;
    };
    for (const Case& c : {Case{"covering", 0, 400, 1, kWhite}, Case{"short of the left edge", 20, 380, 1, 0xFF0000FF},
                          Case{"translucent", 0, 400, 0.5f, qRgb(128, 128, 255)}}) {
        wall->Set("x", c.x);
        wall->Set("width", c.width);
        wall->SetAlpha(c.alpha);
        const QImage& frame = Stage::Get().Draw();
        EXPECT_THAT(frame.pixel(172, 480), NearlyRgb(c.leftEdge)) << c.wall;
        if (c.alpha == 1) EXPECT_THAT(frame.pixel(270, 480), NearlyRgb(qRgb(255, 128, 128))) << c.wall;
        int black = 0;
        for (int y = 370; y < 590; ++y) {
            for (int x = 160; x < 380; ++x) black += frame.pixel(x, y) == kBlack;
        }
        EXPECT_EQ(black, 0) << c.wall;
    }
}

TEST_F(PictureTest, ABitmapLivesAsLongAsItIsShown) {
    picture.SetSprite(WhiteBitmap(6, 3));
    const std::string name = picture.GetSprite().Name();
    EXPECT_EQ(Sprite(name).Size(), (Sprite::Extent{6, 3}));
    picture.SetSprite({});
    Painted();
    EXPECT_FALSE(Sprite(name).Exists());

    EXPECT_FALSE(Sprite::FromFile("no picture"));
    ExpectError("no such picture");
    picture.SetSprite(Sprite("icons/none"));
}

TEST_F(PictureTest, AnAtlasIsInNaturalOrderAlsoWhenLoadedInTheBackground) {
    Atlas atlas;
    Sprite missing("stale");
    Root()->Run([](Atlas* atlas, Sprite* missing) -> Task<> {
        *missing = co_await LoadSpriteAsync("icons/none");
        *atlas = co_await LoadAtlasAsync("avatars");
    }(&atlas, &missing));
    EXPECT_TRUE(atlas.empty());
    RunUntil([&] { return !atlas.empty(); });
    EXPECT_EQ(atlas.at(2).ShortName(), "2");
    EXPECT_EQ(atlas.at(10).Name(), "avatars/10");
    EXPECT_FALSE(missing);
}

TEST_F(PictureTest, ParticlesFlyFadeAndAreUsedAgain) {
    const Ref<Node> source = canvas->Spawn();
    const auto sparks = source->Attach<ParticleSystem>(
        ParticleStyle{.count = 5, .lifetime = {1, 1}, .speed = {4, 4}, .direction = {0, 0}, .gravity = 8});
    sparks->Play();
    RunFor(0.5s);
    const Ref<Node> first = source->Children().at(0);
    EXPECT_NEAR(first->LocalPosition().x, 2, 0.1);
    EXPECT_NEAR(first->LocalPosition().y, -1, 0.1);
    RunUntil([&] { return !sparks->IsPlaying(); }, 1s);
    EXPECT_EQ(first->Alpha(), 0);

    sparks->Play();
    EXPECT_EQ(source->Children().size(), 5u);
}

TEST_F(PictureTest, ALoopingShowerEndsWhenItsNodeHides) {
    const Ref<Node> source = canvas->Spawn();
    const auto shower = source->Attach<ParticleSystem>(ParticleStyle{.count = 10, .emission = 1s, .loop = true});
    shower->Play();
    RunFor(10s);
    EXPECT_TRUE(shower->IsPlaying());
    EXPECT_LE(source->Children().size(), 12u);
    source->SetActive(false);
    EXPECT_FALSE(shower->IsPlaying());
}

// A look that took long to paint lasts in the data folder: the next run reads it back, pixel for pixel, and a bitmap
// is known there by its bytes, as its name is given anew in each run.
TEST(PicturesOfEarlierRuns, AreReadBackInPlaceOfPaintingThemAgain) {
    const TempFolder folder;
    const auto photograph = [](std::uint8_t shade) {
        return platform::EncodePng({1200, 1200, std::vector<std::uint8_t>(4 * 1200 * 1200, shade)});
    };
    const auto show = [&](const Sprite& shipped, const Sprite& bitmap) {
        BareEngine engine(folder.Path());
        const Ref<Node> canvas = engine.Root()->Spawn(BareEngine::TestQml("engine/data/Canvas.qml"));
        canvas->Find("picture")->Set("width", 1080);
        canvas->Find("picture")->Set("height", 1080);
        Image(canvas->Find("picture")).SetSprite(shipped);
        Image(canvas->Find("twin")).SetSprite(bitmap);
        canvas->Find("twin")->SetActive(true);
        const std::size_t before = RasterCount();
        const QImage frame = Stage::Get().Draw();
        SettleKeptRasters();
        return std::pair(frame, RasterCount() - before);
    };
    const auto [first, paintedFirst] = show(Sprite("menu/arch"), Sprite::FromFile(photograph(200)));
    EXPECT_EQ(paintedFirst, 2u);
    const auto [second, paintedSecond] = show(Sprite("menu/arch"), Sprite::FromFile(photograph(200)));
    EXPECT_EQ(paintedSecond, 0u);
    EXPECT_EQ(second, first);

    const auto [other, paintedOther] = show(Sprite("menu/city"), Sprite::FromFile(photograph(150)));
    EXPECT_EQ(paintedOther, 2u) << "another picture was taken for it";
}

}  // namespace
}  // namespace korvel
