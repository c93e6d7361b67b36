// Quitting asks every shown window to close; waiting for events.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "framework/Testing.h"
#include "tests/framework_menus/MenuFixture.h"

namespace {

// How a window answers its close request.
enum class Answer { Accept, Refuse, HideAndIgnore };

class AnsweringWindow : public QWidget {
 public:
  explicit AnsweringWindow(Answer a) : answer(a) {}
  Answer answer;
  int requests = 0;
  bool sawQuitting = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    ++requests;
    sawQuitting = fw::TheApplication() && fw::TheApplication()->Quitting();
    if (answer == Answer::Accept) {
      e->accept();
    } else {
      // The layer's own windows close through their own path and hide.
      if (answer == Answer::HideAndIgnore) hide();
      e->ignore();
    }
  }
};

TEST(Quit, WindowsAreAskedToCloseFromTheEventLoopAndOneRefusalCancels) {
  struct Case {
    std::vector<Answer> answers;
    bool allClosed;
  } cases[] = {
      {{Answer::Accept, Answer::HideAndIgnore}, true},
      {{Answer::Refuse}, false},
  };
  for (const Case& c : cases) {
    fw::testing::Reset();  // the quit of the case before is carried out
    menutest::RecordingApp app;
    std::vector<std::unique_ptr<AnsweringWindow>> windows;
    for (Answer a : c.answers) {
      windows.push_back(std::make_unique<AnsweringWindow>(a));
      windows.back()->show();
    }
    app.Quit(3);
    EXPECT_TRUE(app.Quitting());
    for (const auto& w : windows) EXPECT_EQ(w->requests, 0) << "not inside the caller";
    fw::ProcessEvents();
    // Carried out, a quit lasts to the end of the process; refused, it is over.
    EXPECT_EQ(app.Quitting(), c.allClosed);
    bool allHidden = true;
    for (const auto& w : windows) {
      EXPECT_EQ(w->requests, 1);
      EXPECT_TRUE(w->sawQuitting);
      allHidden = allHidden && !w->isVisible();
    }
    EXPECT_EQ(allHidden, c.allClosed);
  }
}

TEST(ProcessEventsUntil, ReturnsWhenTheConditionHoldsOrTheTimeIsUp) {
  bool fired = false;
  QTimer::singleShot(30, [&] { fired = true; });
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return fired; }, 5000));

  // With no event to come, the wait ends on its own time: not before it, and
  // not on the next event that happens to arrive (here, a timer far off,
  // which a load on the machine cannot bring near).
  bool later = false;
  QTimer far;
  far.setSingleShot(true);
  QObject::connect(&far, &QTimer::timeout, [&] { later = true; });
  far.start(60'000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(fw::ProcessEventsUntil([] { return false; }, 60));
  EXPECT_GE(clock.elapsed(), 60);
  EXPECT_FALSE(later) << "the wait ended only with a later event";
}

}  // namespace

namespace {

// The start-up order, the documents of the command line and the exit code,
// in a program of its own (the toolkit starts once per process).
TEST(RunApplication, StartsOpensTheDocumentsThenRunsUntilQuit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList files;
  for (const char* name : {"b.vlk", "a.txt"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    files << dir.filePath(name);
  }
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  run.setProcessEnvironment(env);
  run.start(QStringLiteral(MENUS_RUN_HELPER),
            {files[0], dir.filePath("missing.vlk"), "-platform", "offscreen", files[1]});
  ASSERT_TRUE(run.waitForFinished(30000));
  ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 7);
  const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines, (QStringList{"startup", "open Tessarune", "cancel Annuler", "document " + files[0],
                                "document " + dir.filePath("missing.vlk"), "document " + files[1], "close", "exit 7"}));
}

}  // namespace
