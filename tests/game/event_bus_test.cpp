/*
 * Pins down how an event keeps and calls its listeners: their order, duplicates, what makes two
 * listeners equal, and what happens when a handler changes the list. Handlers write into a shared
 * journal, so a test compares the exact sequence of calls with the one it expects. Dispatches go
 * to event objects made for the test, while Signals is asked only for the addresses of its
 * instances. The tests together describe a dispatch that works on the list as it stood when it
 * began, while ListenerCount and later dispatches see a change at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/game_events.h"
#include "game/core/signals.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::IsEmpty;

// The argument types that the handlers across the game are written against.
static_assert(std::is_base_of_v<AKeloEvent<>, WinEvent>);
static_assert(std::is_base_of_v<AKeloEvent<bool>, LoseEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, StartCurrentStageEvent>);
static_assert(std::is_base_of_v<AKeloEvent<ProgressBarItemType>, ChangeProgressBarEvent>);
static_assert(std::is_base_of_v<AKeloEvent<int, int>, ShowProgressBarEvent>);
// This event and ChooseSuccessItem share one base, so a handler taking an int fits both and only
// the concrete class tells them apart.
static_assert(std::is_base_of_v<AKeloEvent<int>, ChooseFailItem>);
static_assert(std::is_base_of_v<AKeloEvent<int>, ChooseSuccessItem>);
static_assert(std::is_base_of_v<AKeloEvent<>, StopAnimationEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, StartAnimationEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, SetTimeIntersShowCompleted>);
static_assert(std::is_base_of_v<AKeloEvent<int>, StartNextStageEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, FullscreenAdsShownEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, FullscreenAdsHiddenEvent>);
static_assert(std::is_base_of_v<AKeloEvent<>, BannerLoadedEvent>);
static_assert(!std::is_constructible_v<AKeloEvent<>>, "only the concrete events are made");

// Receiver that writes "<name>.<handler>" for every call into a shared journal.
struct Recorder {
    std::vector<std::string>& journal;
    std::string name;
    void OnA() { journal.push_back(name + ".A"); }
    void OnB() { journal.push_back(name + ".B"); }
};

class EventBusTest : public testing::Test {
protected:
    // Must stay above the recorders: members are built in declaration order, and both recorders
    // bind a reference to this journal.
    std::vector<std::string> journal;
    Recorder first{journal, "first"};
    Recorder second{journal, "second"};
    WinEvent event;  // a private instance, so the process-wide ones stay untouched
};

TEST_F(EventBusTest, SignalsHandsOutOneInstancePerEventClass) {
    WinEvent& a = Signals::Get<WinEvent>();
    EXPECT_EQ(&a, &Signals::Get<WinEvent>());
    EXPECT_NE(static_cast<void*>(&a), static_cast<void*>(&Signals::Get<LoseEvent>()));
    // These two have the same argument type, so an instance chosen by argument type instead of by
    // event class would be shared here and mix up fail and success picks.
    EXPECT_NE(static_cast<void*>(&Signals::Get<ChooseFailItem>()), static_cast<void*>(&Signals::Get<ChooseSuccessItem>()));
}

TEST_F(EventBusTest, DispatchWithNoListenersDoesNothing) {
    event.Dispatch();
    EXPECT_EQ(event.ListenerCount(), 0);
    event.CleanHandlers();
    // Removing a listener that was never added must leave the count at 0.
    event.RemoveListener({&first, &Recorder::OnA});
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(EventBusTest, ListenersRunInTheOrderAdded) {
    // The order is mixed on purpose: second goes in before first, and OnB before OnA, so sorting
    // by receiver or by handler would give a different journal.
    event.AddListener({&second, &Recorder::OnA});
    event.AddListener({&first, &Recorder::OnB});
    event.AddListener({&first, &Recorder::OnA});
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("second.A", "first.B", "first.A"));
}

TEST_F(EventBusTest, ADuplicateIsCalledAndCountedTwiceAndRemovedOneAtATime) {
    event.AddListener({&first, &Recorder::OnA});
    event.AddListener({&first, &Recorder::OnA});
    EXPECT_EQ(event.ListenerCount(), 2);
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("first.A", "first.A"));

    // One call takes out one entry, not every equal one, so the count goes from 2 to 1 and the
    // handler still runs once.
    event.RemoveListener({&first, &Recorder::OnA});
    EXPECT_EQ(event.ListenerCount(), 1);
    journal.clear();
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("first.A"));
}

TEST_F(EventBusTest, RemovalTakesTheLastEqualEntryAndKeepsTheOrder) {
    event.AddListener({&first, &Recorder::OnA});
    event.AddListener({&second, &Recorder::OnA});
    event.AddListener({&first, &Recorder::OnB});
    event.AddListener({&first, &Recorder::OnA});
    // The list is first.A, second.A, first.B, first.A. Dropping the last match leaves first.A,
    // second.A, first.B; dropping the first match would leave second.A, first.B, first.A.
    event.RemoveListener({&first, &Recorder::OnA});
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("first.A", "second.A", "first.B"));
}

TEST_F(EventBusTest, AListenerIsItsReceiverAndMemberFunction) {
    event.AddListener({&first, &Recorder::OnA});
    // Each of these two removals matches only half of the stored pair, so neither may take the
    // entry out.
    event.RemoveListener({&second, &Recorder::OnA});  // other receiver
    event.RemoveListener({&first, &Recorder::OnB});   // other member function
    EXPECT_EQ(event.ListenerCount(), 1);
    event.RemoveListener({&first, &Recorder::OnA});  // made anew from the same pair
    EXPECT_EQ(event.ListenerCount(), 0);
}

// A component that subscribes through its base class and overrides a virtual handler.
struct Base {
    virtual ~Base() = default;
    virtual void OnStage(int id) { seen.push_back(id); }
    std::vector<int> seen;
};
struct Other {
    int padding = 0;
};
// With two bases, a pointer to the Base part need not equal a pointer to the whole object, which
// makes receiver comparison worth testing.
struct Derived : Other, Base {
    void OnStage(int id) override { seen.push_back(id * 10); }
};

TEST_F(EventBusTest, IdentityHoldsThroughBaseClassesAndVirtualHandlers) {
    StartNextStageEvent stageEvent;
    Derived component;
    // Subscribed through a Derived pointer but removed below through a Base pointer. Both must
    // count as the same receiver, or the listener would stay behind.
    stageEvent.AddListener({&component, &Base::OnStage});
    stageEvent.Dispatch(3);
    // Stage 3 arrives as 30 because the call goes through the virtual override; a 3 would mean
    // that Base's own version ran.
    EXPECT_THAT(component.seen, ElementsAre(30));
    stageEvent.RemoveListener({static_cast<Base*>(&component), &Base::OnStage});
    EXPECT_EQ(stageEvent.ListenerCount(), 0);
}

TEST_F(EventBusTest, ArgumentsReachTheHandlers) {
    struct Menu {
        std::vector<std::pair<int, int>> bars;
        std::vector<ProgressBarItemType> cells;
        void OnShowProgressBar(int count, int levelId) { bars.emplace_back(count, levelId); }
        void OnChangeProgressBar(ProgressBarItemType type) { cells.push_back(type); }
    } menu;
    ShowProgressBarEvent show;
    ChangeProgressBarEvent change;
    show.AddListener({&menu, &Menu::OnShowProgressBar});
    change.AddListener({&menu, &Menu::OnChangeProgressBar});
    // Two different numbers, so swapped arguments would show up as (11, 4).
    show.Dispatch(4, 11);
    change.Dispatch(ProgressBarItemType::Fail);
    EXPECT_THAT(menu.bars, ElementsAre(std::pair(4, 11)));
    EXPECT_THAT(menu.cells, ElementsAre(ProgressBarItemType::Fail));
}

// Receiver that changes the listener list of its event while being dispatched.
struct Meddler {
    WinEvent& event;
    std::vector<std::string>& journal;
    // Needed by AddVictim, RemoveVictim and Throw, so a test using one of those must set it;
    // RemoveSelf and Clean work without it.
    Recorder* victim = nullptr;
    void RemoveSelf() {
        journal.push_back("meddler");
        event.RemoveListener({this, &Meddler::RemoveSelf});
    }
    void AddVictim() {
        journal.push_back("meddler");
        event.AddListener({victim, &Recorder::OnA});
    }
    void RemoveVictim() {
        journal.push_back("meddler");
        event.RemoveListener({victim, &Recorder::OnA});
    }
    void Clean() {
        journal.push_back("meddler");
        event.CleanHandlers();
    }
    void Throw() {
        // Adds before throwing and writes nothing to the journal, so the test can tell whether a
        // change made by a failing listener survives.
        event.AddListener({victim, &Recorder::OnB});
        throw std::runtime_error("listener failed");
    }
};

TEST_F(EventBusTest, AListenerRemovingItselfIsCalledThisTimeButNotNext) {
    Meddler meddler{event, journal};
    event.AddListener({&meddler, &Meddler::RemoveSelf});
    event.AddListener({&first, &Recorder::OnA});
    // Walking the live list would go wrong here: once the meddler's entry is gone, first.A moves
    // into the place just passed and would be skipped.
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("meddler", "first.A"));
    journal.clear();
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("first.A"));
}

TEST_F(EventBusTest, AListenerAddedDuringADispatchIsFirstCalledByTheNext) {
    Meddler meddler{event, journal, &second};
    event.AddListener({&meddler, &Meddler::AddVictim});
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("meddler"));
    EXPECT_EQ(event.ListenerCount(), 2);
    journal.clear();
    // The meddler adds second.A once more during this dispatch, yet the journal shows it once,
    // because only the entry from the previous dispatch was there at the start.
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("meddler", "second.A"));
}

TEST_F(EventBusTest, ListenersRemovedOrCleanedDuringADispatchStillRunInIt) {
    struct Case {
        const char* name;
        void (Meddler::*meddle)();
        int countAfter;
    };
    // Removing the victim leaves the meddler's own entry, hence 1, while cleaning drops both,
    // hence 0. In either case the victim still runs in the current dispatch.
    const Case cases[] = {{"remove another", &Meddler::RemoveVictim, 1}, {"clean", &Meddler::Clean, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new event for each case, so listeners left by the previous case are not called again.
        WinEvent local;
        journal.clear();
        Meddler meddler{local, journal, &second};
        local.AddListener({&meddler, c.meddle});
        local.AddListener({&second, &Recorder::OnA});
        local.Dispatch();
        EXPECT_THAT(journal, ElementsAre("meddler", "second.A"));
        EXPECT_EQ(local.ListenerCount(), c.countAfter);
    }
}

TEST_F(EventBusTest, AThrowingListenerEndsTheDispatchAndTheErrorPropagates) {
    Meddler meddler{event, journal, &second};
    event.AddListener({&first, &Recorder::OnA});
    event.AddListener({&meddler, &Meddler::Throw});
    event.AddListener({&first, &Recorder::OnB});
    // The exception reaches the caller and first.B, next in line, is not called, so the journal
    // stops at first.A.
    EXPECT_THROW(event.Dispatch(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("first.A"));

    // The event keeps working, with the listener the failing one added.
    event.RemoveListener({&meddler, &Meddler::Throw});
    journal.clear();
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("first.A", "first.B", "second.B"));
}

TEST_F(EventBusTest, ADispatchInsideADispatchSeesTheListThenCurrent) {
    struct Nester {
        WinEvent& event;
        std::vector<std::string>& journal;
        Recorder* late;
        int depth = 0;
        void OnWin() {
            journal.push_back("nester" + std::to_string(depth));
            // Stops the recursion: the outer call sees depth 0 and goes on, the nested one sees 1
            // and returns.
            if (depth++ > 0) return;
            event.AddListener({late, &Recorder::OnA});
            event.Dispatch();
        }
    } nester{event, journal, &second};
    event.AddListener({&nester, &Nester::OnWin});
    event.Dispatch();
    // The nested dispatch finds both OnWin and the late listener. The outer one began with OnWin
    // alone, so second.A appears once and not twice.
    EXPECT_THAT(journal, ElementsAre("nester0", "nester1", "second.A"));
}

TEST_F(EventBusTest, CleanHandlersLeavesNoListeners) {
    event.AddListener({&first, &Recorder::OnA});
    event.AddListener({&second, &Recorder::OnA});
    event.CleanHandlers();
    EXPECT_EQ(event.ListenerCount(), 0);
    // Shows that the handlers are really gone, not just that the count reads 0.
    event.Dispatch();
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
