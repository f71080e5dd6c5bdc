// Cost of one engine frame: 2,000 active objects with a component each and 500 running tweens.
// Ends with the line "frame_us=<median microseconds per frame>" from a timed run of 200 frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/tween.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kTweens = 500;
constexpr int kTimedFrames = 200;

class Ticker : public engine::Component {
 public:
  int64_t updates = 0;
  void Update() override { ++updates; }
};

void BuildScene() {
  engine::Engine::Reset();
  engine::GameObject* root = engine::GameObject::Create("Root");
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Item" + std::to_string(i), root);
    o->AddComponent<Ticker>();
    // Endless loops keep the same tweens running for as long as the benchmark lasts.
    if (i < kTweens)
      engine::DOLocalMoveX(o, 100.0f + static_cast<float>(i), 0.5f + 0.01f * static_cast<float>(i % 50))
          ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::Engine::Get().Step();
}

void BM_Frame(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) engine::Engine::Get().Step();
  if (engine::Tweens::ActiveCount() != kTweens) state.SkipWithError("tweens stopped running");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

double MedianFrameMicroseconds() {
  BuildScene();
  std::vector<double> us;
  us.reserve(kTimedFrames);
  for (int i = 0; i < kTimedFrames; ++i) {
    auto start = std::chrono::steady_clock::now();
    engine::Engine::Get().Step();
    auto end = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(us.begin(), us.end());
  return (us[kTimedFrames / 2 - 1] + us[kTimedFrames / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  double median = MedianFrameMicroseconds();
  std::fflush(stderr);
  std::printf("frame_us=%.1f\n", median);
  std::fflush(stdout);
  engine::Engine::Reset();
  return 0;
}
