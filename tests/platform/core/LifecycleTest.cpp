/*
 * Pins down the order in which the engine calls components, systems and routines, and when objects
 * are created, found and destroyed. Most tests build a scene, call finishScene to start it, then
 * step the engine with chosen frame times and compare a journal or counters. Code in onCreate runs
 * inside finishScene, or at once for objects added to a running scene, so anything a component
 * needs there must be set beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.hpp"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// Writes a tagged entry for each phase. The journal is only pointed to, so it must outlive the
// component; the tests declare it before the engine for that reason.
struct EveryPhase : Component {
  Journal* j;
  std::string tag;
  EveryPhase(Journal& journal, std::string t) : j(&journal), tag(std::move(t)) {}
  void onCreate() override { j->push_back(tag + ":create"); }
  void onFirstFrame() override { j->push_back(tag + ":first"); }
  void onFrame() override { j->push_back(tag + ":frame"); }
  void onAfterFrame() override { j->push_back(tag + ":after"); }
  void onPhysicsStep() override { j->push_back(tag + ":step"); }
};

// Marks where the system phases fall between those of the components.
struct Recorder : EngineSystem {
  Journal* j;
  explicit Recorder(Journal& journal) : j(&journal) {}
  void beginFrame(float) override { j->push_back("input"); }
  void physicsStep(float) override { j->push_back("systems-step"); }
  void frameUpdate(float) override { j->push_back("tweens"); }
  void draw() override { j->push_back("draw"); }
};

// Passes through each kind of wait once, so the journal shows where in a frame each of them
// resumes.
struct Waiter : Component {
  Journal* j;
  explicit Waiter(Journal& journal) : j(&journal) {}
  Routine run() {
    j->push_back("routine:start");
    co_await NextPhysicsStep{};
    j->push_back("routine:after-step");
    co_await NextFrame{};
    j->push_back("routine:next-frame");
    co_await EndOfFrame{};
    j->push_back("routine:end-of-frame");
  }
  void onCreate() override { startRoutine(run()); }
};

}  // namespace

TEST(FrameLoop, PhasesRunInOrder) {
  Journal j;
  Engine engine;
  engine.addSystem<Recorder>(j);
  Scene& scene = engine.newScene("s");
  scene.createObject("a").addComponent<EveryPhase>(j, "a");
  scene.createObject("w").addComponent<Waiter>(j);
  engine.finishScene(scene);
  // Starting the routine runs it straight away up to its first wait. The first-frame call is not
  // made yet; it comes with the first runFrame.
  EXPECT_EQ(j, (Journal{"a:create", "routine:start"}));

  j.clear();
  engine.runFrame(0.02f);  // exactly one physics step
  // The wait for the next frame is begun during the physics step, before this frame's update, so
  // it already ends within the same runFrame.
  EXPECT_EQ(j, (Journal{"input", "a:first", "a:step", "systems-step", "routine:after-step",
                        "a:frame", "routine:next-frame", "tweens", "a:after", "draw",
                        "routine:end-of-frame"}));
  j.clear();
  engine.runFrame(0.01f);  // no physics step this time
  // The first-frame call is not repeated, and the routine has run to its end.
  EXPECT_EQ(j, (Journal{"input", "a:frame", "tweens", "a:after", "draw"}));
}

TEST(FrameLoop, PhysicsStepsFollowElapsedTimeWithCatchUpCap) {
  struct Cell { float dt; int steps; };
  // Steps are 0.02 s long: 0.05 gives two and leaves 0.01 over, while 1.0 would need fifty but is
  // held to sixteen.
  const Cell cases[] = {{0.02f, 1}, {1.f / 60, 0}, {0.05f, 2}, {0.1f, 5}, {1.0f, 16}};
  for (const Cell& c : cases) {
    Engine engine;
    engine.runFrame(c.dt);
    EXPECT_EQ(engine.time().physicsSteps, std::uint64_t(c.steps)) << c.dt;
  }
  Engine engine;
  // A single frame of 1/60 s is shorter than a step, so reaching 50 depends on carrying the
  // remainder from frame to frame.
  for (int i = 0; i < 60; ++i) engine.runFrame(1.f / 60);
  EXPECT_EQ(engine.time().physicsSteps, 50u);  // one second of 0.02 steps
}

TEST(Lifecycle, CreationWaitsForTheWholeSceneAndSkipsInactiveObjects) {
  struct SeesSibling : Component {
    bool sawOther = false;
    // "later" is made after this object and is inactive, so finding it shows both that creation
    // waited and that find does not skip inactive objects.
    void onCreate() override { sawOther = gameObject().scene().find("later") != nullptr; }
  };
  struct Counter : Component {
    int creations = 0;
    void onCreate() override { ++creations; }
  };
  Engine engine;
  Scene& scene = engine.newScene("s");
  auto& first = scene.createObject("first").addComponent<SeesSibling>();
  GameObject& later = scene.createObject("later");
  later.setActive(false);
  auto& counter = later.addComponent<Counter>();
  engine.finishScene(scene);
  EXPECT_TRUE(first.sawOther);
  EXPECT_EQ(counter.creations, 0);
  later.setActive(true);  // created inside the call that activates it
  EXPECT_EQ(counter.creations, 1);
  later.setActive(false);
  later.setActive(true);
  // Creation happens once in a component's life; switching the object off and on does not repeat
  // it.
  EXPECT_EQ(counter.creations, 1);
  // Made at run time: created at once.
  auto& runtime = scene.createObject("runtime").addComponent<Counter>();
  EXPECT_EQ(runtime.creations, 1);
}

TEST(Lifecycle, ObjectDeactivatedDuringCreationKeepsItsComponentsUncreated) {
  struct Deactivates : Component {
    GameObject* target = nullptr;
    void onCreate() override { target->setActive(false); }
  };
  struct Counter : Component {
    int creations = 0;
    void onCreate() override { ++creations; }
  };
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& victim = scene.createObject("victim");
  // This component is added before the counter, so its onCreate switches the object off before the
  // counter's turn comes.
  victim.addComponent<Deactivates>().target = &victim;
  auto& second = victim.addComponent<Counter>();
  engine.finishScene(scene);
  EXPECT_EQ(second.creations, 0);
  victim.setActive(true);
  // The skipped creation is not lost: it is made up when the object becomes active.
  EXPECT_EQ(second.creations, 1);
}

TEST(Lifecycle, DestroyedObjectsGoAtTheEndOfTheFrameAndReferencesReadGone) {
  struct Destroyer : Component {
    Ref<GameObject> victim;
    Journal* j = nullptr;
    void onFrame() override {
      // Once the victim is gone the reference gives null, so later frames do nothing here.
      if (GameObject* v = victim.get()) {
        v->destroy();
        // Reads the reference right after destroy; the object is only marked, so it still counts
        // as there.
        j->push_back(victim ? "still-there" : "gone-at-once");
      }
    }
  };
  Journal j;
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& victim = scene.createObject("victim");
  // A child of the victim that is not destroyed directly, so its end shows that destruction takes
  // the whole subtree.
  GameObject& child = scene.createObject("child", &victim);
  auto& phases = child.addComponent<EveryPhase>(j, "child");
  auto& d = scene.createObject("destroyer").addComponent<Destroyer>();
  d.victim = refTo(&victim);
  d.j = &j;
  Ref<Component> childComponent = refTo<Component>(&phases);
  Ref<GameObject> childRef = refTo(&child);
  engine.finishScene(scene);
  engine.runFrame(0.01f);
  EXPECT_EQ(std::count(j.begin(), j.end(), "still-there"), 1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childComponent);
  EXPECT_EQ(scene.find("victim"), nullptr);
  // The destroyed child got no per-frame call after being marked.
  EXPECT_EQ(std::count(j.begin(), j.end(), "child:after"), 0);
  // One more frame, to show that the engine and the destroyer's emptied reference cope with the
  // objects being gone.
  engine.runFrame(0.01f);
}

TEST(Lookups, SkipInactiveObjectsUnlessAsked) {
  struct Marker : Component {};
  Engine engine;
  Scene& a = engine.newScene("a");
  GameObject& root = a.createObject("root");
  GameObject& hidden = a.createObject("hidden", &root);
  GameObject& deep = a.createObject("deep", &hidden);
  auto& deepMarker = deep.addComponent<Marker>();
  GameObject& shown = a.createObject("shown", &root);
  auto& shownMarker = shown.addComponent<Marker>();
  // Hides "deep" as well, although its own active flag is untouched.
  hidden.setActive(false);
  Scene& b = engine.newScene("b");
  auto& otherScene = b.createObject("other").addComponent<Marker>();
  engine.finishScene(a);

  EXPECT_EQ(root.getComponentInChildren<Marker>(), &shownMarker);
  EXPECT_EQ(root.getComponentInChildren<Marker>(true), &deepMarker);  // depth first, child order
  // The search upwards starts with the object itself, so "deep" finds its own marker.
  EXPECT_EQ(deep.getComponentInParent<Marker>(true), &deepMarker);
  EXPECT_EQ(engine.findAll<Marker>().size(), 1u);  // scene b is not loaded yet
  engine.finishScene(b);
  // Results come in the order of the scenes, and the hidden marker is left out.
  EXPECT_EQ(engine.findAll<Marker>(), (std::vector<Marker*>{&shownMarker, &otherScene}));
  EXPECT_EQ(engine.findAll<Marker>(true).size(), 3u);
  EXPECT_EQ(engine.findFirst<Marker>(true), &deepMarker);
}

// Lookups are kept between calls: a system of the exact type added later must still come before
// one that was found only as derived from it.
TEST(Lookups, SystemsByExactTypeFirstThenByBase) {
  struct Sound : EngineSystem {};
  struct QuietSound : Sound {};
  Engine engine;
  // Asked before any system exists, so that this empty answer must not be kept once one is added.
  EXPECT_EQ(engine.findSystem<Sound>(), nullptr);
  auto& quiet = engine.addSystem<QuietSound>();
  EXPECT_EQ(engine.findSystem<Sound>(), &quiet);
  EXPECT_EQ(engine.findSystem<Sound>(), &quiet);
  auto& exact = engine.addSystem<Sound>();
  // Adding the exact type has to displace the kept answer, which was the derived system.
  EXPECT_EQ(engine.findSystem<Sound>(), &exact);
  EXPECT_EQ(engine.findSystem<QuietSound>(), &quiet);
}

TEST(Routines, StopWhenTheOwnerIsDeactivatedOrDestroyed) {
  // Counts once when started and once per resumed frame, without an end of its own.
  struct Looper : Component {
    int* ticks = nullptr;  // outside the component: it is read after the component is gone
    Routine loop() {
      for (;;) {
        ++*ticks;
        co_await NextFrame{};
      }
    }
    void onCreate() override { startRoutine(loop()); }
  };
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& o = scene.createObject("o");
  int looperTicks = 0, otherTicks = 0;
  o.addComponent<Looper>().ticks = &looperTicks;
  GameObject& p = scene.createObject("p");
  p.addComponent<Looper>().ticks = &otherTicks;
  engine.finishScene(scene);
  engine.runFrame(0.01f);
  engine.runFrame(0.01f);
  // One tick from creation and one from each of the two frames.
  EXPECT_EQ(looperTicks, 3);
  o.setActive(false);
  engine.runFrame(0.01f);
  o.setActive(true);  // creation has already run: the routine does not come back by itself
  engine.runFrame(0.01f);
  EXPECT_EQ(looperTicks, 3);
  const int before = otherTicks;
  p.destroy();
  engine.runFrame(0.01f);
  // Destroying is enough to stop the routine: it does not resume even in the frame that removes
  // the object.
  EXPECT_EQ(otherTicks, before);
}

TEST(Routines, WaitForAnOperationAndStopThemselves) {
  struct Loader : Component {
    Journal* j = nullptr;
    RoutineId id = 0;
    Routine run() {
      Operation op = engine().loadSceneAsync("level");
      j->push_back(op->isDone() ? "done-at-once" : "pending");
      co_await WaitFor{op};
      j->push_back(engine().findScene("level") ? "loaded" : "missing");
      // The id can be read here because the routine has already waited once. During its first
      // stretch, which runs inside startRoutine, the id is still 0.
      stopRoutine(id);  // stopping itself ends it at its next wait
      co_await NextFrame{};
      j->push_back("not reached");
    }
    void onCreate() override { id = startRoutine(run()); }
  };
  struct Created : Component {
    Journal* j = nullptr;
    void onCreate() override { j->push_back("level created"); }
  };
  Journal j;
  Engine engine;
  // Stands in for scene files: it fills the scene for "level" and returns false for other names.
  engine.setSceneSource([&](Scene& s, const std::string& name) {
    if (name != "level") return false;
    // The journal can be set after the component is added, because creation waits until the source
    // has filled the scene.
    s.createObject("root").addComponent<Created>().j = &j;
    return true;
  });
  Scene& scene = engine.newScene("main");
  scene.createObject("loader").addComponent<Loader>().j = &j;
  engine.finishScene(scene);
  engine.runFrame(0.01f);
  engine.runFrame(0.01f);
  // The loaded scene's components are created before the routine waiting for the load goes on.
  EXPECT_EQ(j, (Journal{"pending", "level created", "loaded"}));
}

// A tree far deeper than any scene file may hold (the loader refuses those) still goes without
// running out of stack, children before their parent's components.
TEST(Lifecycle, ADeepTreeIsFreedWithoutRecursion) {
  // Reports its name when destroyed, into a list kept outside the engine's block so that it can be
  // read after the engine is gone.
  struct Last : Component {
    std::vector<std::string>* gone = nullptr;
    std::string name;
    ~Last() override { gone->push_back(name); }
  };
  std::vector<std::string> gone;
  {
    Engine engine;
    Scene& scene = engine.newScene("s");
    GameObject* parent = &scene.createObject("root");
    parent->addComponent<Last>().gone = &gone;
    parent->getComponent<Last>()->name = "root";
    // With 200000 levels, freeing by one nested call per level would risk exhausting the stack.
    for (int depth = 0; depth < 200000; ++depth) parent = &scene.createObject("a", parent);
    auto& deepest = parent->addComponent<Last>();
    deepest.gone = &gone;
    deepest.name = "deepest";
    // Shares the deepest object's parent and was made after it, so it must be freed second, and
    // the root last.
    GameObject& sibling = scene.createObject("sibling", parent->parent());
    sibling.addComponent<Last>().gone = &gone;
    sibling.getComponent<Last>()->name = "sibling";
  }
  EXPECT_EQ(gone, (std::vector<std::string>{"deepest", "sibling", "root"}));
}
