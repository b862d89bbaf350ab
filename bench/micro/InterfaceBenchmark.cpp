// The sheet of widgets, which is larger than any screen of the game: what it costs at rest, touched, and painted.

#include <benchmark/benchmark.h>

#include "engine/render/Painter.h"
#include "engine/render/View.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/ui/drawing/CanvasDrawing.h"
#include "engine/ui/pointers/HitTest.h"

using namespace Engine;

namespace {

struct Sheet {
    Sheet() {
        Instantiate(Template::Load("ui/sheet/WidgetSheet"));
        TheWorld.RunFor(1.0);
    }

    World TheWorld;
};

/// Takes geometry and drops it, so that only its making is measured.
class IdlePainter final : public Painter {
public:
    const View& CurrentView() const override { return view; }
    void Triangles(const Brush&, std::span<const PaintVertex>, std::span<const std::uint32_t>) override {}
    void Quads(const Brush&, std::span<const PaintVertex>) override {}
    void Lines(const Brush&, std::span<const PaintVertex>) override {}

private:
    View view;
};

void InterfaceFrameAtRest(benchmark::State& state) {
    Sheet sheet;
    for ([[maybe_unused]] auto iteration : state) {
        sheet.TheWorld.RunFrame();
    }
}

void InterfaceHitTest(benchmark::State& state) {
    const Sheet sheet;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(HitTest::Topmost({640.0f, 360.0f}));
    }
}

void InterfaceGeometry(benchmark::State& state) {
    const Sheet sheet;
    IdlePainter painter;
    SystemOf<CanvasDrawing>().Paint(painter);
    for ([[maybe_unused]] auto iteration : state) {
        SystemOf<CanvasDrawing>().Paint(painter);
    }
}

}  // namespace

BENCHMARK(InterfaceFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceGeometry)->Unit(benchmark::kMicrosecond);
