// The figures of the virtualised list, alone on an engine without the game, in the software renderer.

#include <QDir>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/gauges.h"
#include "bench/scrolling.h"
#include "engine/quick/stage.h"
#include "engine/virtual_list.h"
#include "support/bare_engine.h"

namespace korvel::bench {

// list_scroll_p99: step and drawing while 1,000 rows of text go by one row a frame, top to bottom.
// list_rows_made: the rows that existed at the end.
void MeasureLists() {
    qputenv("QT_QUICK_BACKEND", "software");
    // The bare engine finds its QML where the tests run.
    QDir::setCurrent("tests");
    BareEngine engine;
    const Ref<Node> screen = engine.Root()->Spawn(BareEngine::TestQml("engine/data/LongList.qml"));
    const VirtualList list = screen->Find("list");
    list.OnBindRow(*screen, [](const Ref<Node>& row, int index) {
        Text(row->Find("label")).SetText(fmt::format("Row {}", index));
    });
    list.SetRowCount(1000);
    Report("list_scroll_p99", Percentile(ScrollFrames(list, [&] { engine.Step(); }), 99));
    Report("list_rows_made", static_cast<double>(list->Find("origin")->Children().size()), "rows");
}

std::vector<Seconds> ScrollFrames(const VirtualList& list, const std::function<void()>& step) {
    step();
    Stage::Get().Draw();
    const float span = list.RowSize().y + list->Get<float>("spacing");
    const float end = list.ContentHeight() - list.ViewportHeight();
    std::vector<Seconds> frames;
    for (float offset = 0; offset <= end; offset += span) {
        const Seconds start = WallTime();
        list.SetScrollOffset(offset);
        step();
        Stage::Get().Draw();
        frames.push_back(WallTime() - start);
    }
    return frames;
}

}  // namespace korvel::bench
