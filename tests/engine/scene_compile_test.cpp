// A scene's QML is compiled again whenever it opens, unless it was compiled ahead for that change.

#include <QPointer>

#include <gtest/gtest.h>

#include "engine/quick/stage.h"
#include "engine/scenes.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

class SceneCompile : public testing::Test, protected BareEngine {
protected:
    SceneCompile() {
        Scenes().Define({{"a", TestQml("support/Bare.qml"), nullptr}, {"b", _fileOfB, nullptr}});
        Scenes().Load("a");
        Step();
    }

    // What Stage holds for b now; a Prepare that finds it still loading waits and holds another.
    QPointer<QQmlComponent> CompiledB() { return &Stage::Get().Prepare(_fileOfB); }

    const std::string _fileOfB = TestQml("engine/data/Canvas.qml");
};

TEST_F(SceneCompile, WhatIsCompiledAheadIsKeptForTheChangeIntoIt) {
    Scenes().Prepare("b");
    const QPointer<QQmlComponent> ahead = CompiledB();
    ASSERT_TRUE(ahead->isReady());
    Step();

    Scenes().Load("b");
    Step();
    EXPECT_EQ(Scenes().ActiveName(), "b");
    EXPECT_TRUE(ahead);
    EXPECT_EQ(CompiledB(), ahead);

    // Once open, it is forgotten as any scene is when the next one opens.
    Scenes().Load("a");
    Step();
    EXPECT_FALSE(ahead);
}

TEST_F(SceneCompile, AnotherSceneOpeningForgetsWhatWasCompiledAhead) {
    Scenes().Prepare("b");
    RunFor(1s);
    const QPointer<QQmlComponent> ahead = CompiledB();

    Scenes().Load("a");
    Step();
    EXPECT_FALSE(ahead);
}

TEST_F(SceneCompile, AMissingFileCompiledAheadFailsWhenItIsWanted) {
    Stage::Get().PrepareAhead("engine/data/Missing.qml");
    EXPECT_THROW(Stage::Get().Prepare("engine/data/Missing.qml"), std::runtime_error);
    RunFor(1s);
    EXPECT_THROW(Stage::Get().Prepare("engine/data/Missing.qml"), std::runtime_error);
}

}  // namespace
}  // namespace korvel
