// Running tweens allocate nothing per frame once they are under way.

#include <cstdlib>
#include <new>

#include "fixture.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// Out of line, so the compiler does not pair an inlined free with its own idea of new.
[[gnu::noinline]] void* operator new(size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

TEST_F(TweenTest, SteadyFramesAllocateNothing) {
    float value = 0;
    int wraps = 0;
    for (int i = 0; i < 50; ++i) {
        engine::Transform& t = NewTransform({static_cast<float>(i), 0, 0});
        tween::LocalMove(t, {0, 1, 0}, 0.3f + 0.01f * i).SetRelative().SetLoops(-1, tween::LoopType::Yoyo);
        tween::Shake(t, 0.5f, {1, 1, 0}, 20, 90).SetLoops(-1);
        tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.7f).SetLoops(-1, tween::LoopType::Incremental);
        tween::Sequence s = tween::NewSequence();
        s.AppendInterval(0.1f).Append(tween::LocalScale(t, {2, 2, 2}, 0.2f)).AppendCallback([&] { ++wraps; });
        s.SetLoops(-1);
    }
    Begin();
    Frames(60);  // every tween has started and looped at least once
    g_counting = true;
    Frames(300);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(wraps, 50 * 15);
}

}  // namespace
