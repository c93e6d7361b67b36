// A preferences folder that holds thousands of punctuation lists: the
// program, started as a user starts it, is ready without a wait the user
// notices, and so is its punctuation window. Only the times are measured
// here, in a run that may be repeated when too slow; that both popups then
// offer every list is checked in test_outside_documents.cpp, once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "ManyLists.h"
#include "tests/support/WallClock.h"

namespace {

using many_lists::kLists;

// Generous: without any list the program is ready in well under a second;
// a popup refilled at each row took minutes for this many lists.
constexpr qint64 kStartMs = 5'000;
constexpr qint64 kWindowMs = 2'000;
// A program that says nothing for this long is stuck, not slow.
constexpr int kStuckMs = 120'000;

class ManyListsWallClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* sub : {"runtime", "config", "files"}) ASSERT_TRUE(QDir(dir_.path()).mkpath(sub));
    QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    many_lists::WriteLists(Path("config"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_RUNTIME_DIR", Path("runtime"));
    env.insert("XDG_CONFIG_HOME", Path("config"));
    env.insert("HOME", Path("files"));
    user_.setProcessEnvironment(env);
  }
  void TearDown() override {
    if (user_.state() != QProcess::NotRunning) {
      user_.kill();
      user_.waitForFinished(5000);
    }
  }

  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  void Send(const std::string& command) {
    user_.write((command + "\n").c_str());
    user_.waitForBytesWritten(5000);
  }

  // Waits for the program's next line that starts with `start`, and says
  // why none came: a program that ended (a crash above all) or went silent
  // fails the test as any wrong result does, never as a slow run.
  ::testing::AssertionResult Line(const std::string& start) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStuckMs) {
      while (user_.canReadLine()) {
        if (user_.readLine().trimmed().toStdString().rfind(start, 0) == 0) return ::testing::AssertionSuccess();
      }
      if (!user_.waitForReadyRead(20) && user_.state() == QProcess::NotRunning) {
        const bool crashed = user_.exitStatus() == QProcess::CrashExit;
        return ::testing::AssertionFailure()
               << "the program ended before \"" << start
               << "\": " << (crashed ? "killed by a signal" : "exit status " + std::to_string(user_.exitCode()));
      }
    }
    return ::testing::AssertionFailure() << "no \"" << start << "\" within " << kStuckMs << " ms";
  }

  QTemporaryDir dir_;
  QProcess user_;
};

TEST_F(ManyListsWallClock, TheProgramAndItsPunctuationWindowOpenAtOnce) {
  QElapsedTimer clock;
  clock.start();
  user_.start(OUTSIDE_USER, {});
  ASSERT_TRUE(Line("ready"));
  const qint64 readyMs = clock.elapsed();
  std::printf("ready after %lld ms with %d lists\n", static_cast<long long>(readyMs), kLists);

  clock.restart();
  Send("punctuation");
  ASSERT_TRUE(Line("punctuation shown"));
  const qint64 windowMs = clock.elapsed();
  std::printf("punctuation window up after %lld ms\n", static_cast<long long>(windowMs));

  // Still running, and answering: a crash after the window came up is no
  // slow start either.
  Send("state");
  ASSERT_TRUE(Line("state "));
  EXPECT_TIME_BELOW(readyMs, kStartMs) << "not ready in time with " << kLists << " lists";
  EXPECT_TIME_BELOW(windowMs, kWindowMs) << "punctuation window not up in time";
}

}  // namespace
